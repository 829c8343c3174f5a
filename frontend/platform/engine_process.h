#pragma once

#include <QString>
#include <optional>

// The engine as a process of its own: started detached (in a session of its own,
// so that it and whatever it starts form one process group) and, when the wait for
// it ends without a status file, ended again.

// Starts `program` without arguments in `working_dir`, standard input empty; the
// process id, or nothing with `error` set.
std::optional<qint64> start_detached_program(const QString& program, const QString& working_dir,
                                             QString* error = nullptr);

// Ends the program started as `pid` by start_detached_program, with its process
// group, and waits until it has gone (at most two seconds). A process id is taken
// again once its process has ended: a process under `pid` that does not run in
// `working_dir` is another program's and is left alone. True when no process of
// ours runs under `pid` any more.
bool end_detached_program(qint64 pid, const QString& working_dir);

// Whether a process runs under `pid` (a process that has ended but was not yet
// collected by its parent does not count).
bool process_running(qint64 pid);
