#!/bin/sh
# Runs a test program in a private mount namespace of its own (a user namespace
# maps the caller to root there), so that the mounts the test makes vanish with
# it, whatever way it ends. KVZ_HOST_MOUNT_NS names the namespace the test must
# not touch. Without user namespaces the program runs as it is and skips its
# mount cases.
private="unshare --user --map-root-user --mount --propagation private"
if $private true 2>/dev/null; then
  exec $private env KVZ_HOST_MOUNT_NS="$(readlink /proc/self/ns/mnt)" "$@"
fi
echo "private_mounts.sh: no private mount namespace here; the mount cases are skipped" >&2
exec "$@"
