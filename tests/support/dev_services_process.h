#pragma once

#include <QProcess>
#include <QString>

namespace test_support {

// The development services started on a free port with their data in `dir`; ended when this
// goes. `base` is the panel's address and `configPath` the configuration file they wrote for
// the player.
class DevServicesProcess {
public:
    DevServicesProcess() = default;
    ~DevServicesProcess();
    DevServicesProcess(const DevServicesProcess&) = delete;
    DevServicesProcess& operator=(const DevServicesProcess&) = delete;

    // False (with a warning) when they did not start or did not say where they listen.
    bool start(const QString& binary, const QString& dir);
    QString base() const { return m_base; }
    qint64 pid() const { return m_process.processId(); }
    QString configPath() const { return m_config; }
    // Applies the configuration they wrote and signs the session in to the demo panel's
    // "demo" account, as the playlist selection would; false (with a warning) when the
    // configuration cannot be read.
    bool signInToDemoPanel() const;

private:
    QProcess m_process;
    QString m_base;
    QString m_config;
};

} // namespace test_support
