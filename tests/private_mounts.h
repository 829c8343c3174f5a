#pragma once

// Mounts for tests that need a file system to fail for real (full, read-only).
// They are made only inside the private mount namespace that private_mounts.sh
// gives a test program, so they vanish with the process and never reach the
// host's mounts. Plain C++ and POSIX, for the Qt tests and GoogleTest alike.

#include <sys/mount.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_mounts {

inline std::string mount_namespace_of_self() {
  char buf[128];
  const ssize_t n = readlink("/proc/self/ns/mnt", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// Empty when mounts may be made here; otherwise why not (a skip message).
inline std::string why_no_private_mounts() {
  const char* host = std::getenv("KVZ_HOST_MOUNT_NS");
  if (!host || !*host)
    return "not started in a private mount namespace (tests/private_mounts.sh; "
           "unshare with user namespaces is needed)";
  const std::string self = mount_namespace_of_self();
  if (self.empty() || self == host) return "the mount namespace is the host's own; no mounts are made";
  return {};
}

// A tmpfs of `bytes` on `dir` (an existing folder).
inline bool mount_tmpfs(const std::string& dir, std::size_t bytes) {
  if (!why_no_private_mounts().empty()) return false;
  const std::string options = "size=" + std::to_string(bytes);
  return mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// `dir` bound read-only onto itself.
inline bool bind_read_only(const std::string& dir) {
  if (!why_no_private_mounts().empty()) return false;
  if (mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
  return mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Undoes a mount of the above (a folder that holds none is left alone).
inline bool unmount(const std::string& dir) {
  return why_no_private_mounts().empty() && umount2(dir.c_str(), MNT_DETACH) == 0;
}

// Fills the file system holding `dir` with the file `dir`/filler until not one more
// byte can be written; true when it ended full.
inline bool fill_up(const std::string& dir) {
  const int fd = open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::vector<char> block(65536, 'x');
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  const bool full = write(fd, "x", 1) < 0 && errno == ENOSPC;
  close(fd);
  return full;
}

}  // namespace test_mounts
