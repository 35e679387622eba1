#pragma once

namespace test_support {

// Makes every warning of the QML engine (binding loops, type errors, console.warn, anything
// reported at a .qml location) fail the test function that is running. Installed once, over
// Qt Test's own handler, which still prints every message.
void failOnQmlWarnings();

} // namespace test_support
