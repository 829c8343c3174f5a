#pragma once

#include <QString>
#include <optional>

// The engine as a process of its own: started in a session of its own, so that it
// and whatever it starts form one process group whose id is its process id, and
// ended again with that whole group when the wait for it is over.

// Starts `program` without arguments in `working_dir`, standard input empty; the
// process id, or nothing with `error` set to the system's reason.
std::optional<qint64> start_detached_program(const QString& program, const QString& working_dir,
                                             QString* error = nullptr);

// Ends the process group of the program started as `pid` by start_detached_program,
// also when that program itself has already exited, and waits until the program is
// gone (at most two seconds). Its exit is collected only here, so its id, and with it
// the group's, cannot be taken by another program before the group is signalled; an
// id not started here is never signalled. True when no process of ours runs under
// `pid` any more.
bool end_detached_program(qint64 pid);

// Whether a process runs under `pid` (a process that has ended but was not yet
// collected by its parent does not count).
bool process_running(qint64 pid);
