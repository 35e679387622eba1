#pragma once

class QProcess;

namespace test_support {

// Makes `process`, once started, end (SIGTERM) when this test process ends in any way, also by
// abort() or SIGKILL, when no destructor runs: a failed test leaves no services or program behind.
// Call before start(); the process must be started from the thread that stays until the end.
void endWithTest(QProcess& process);

} // namespace test_support
