#include "dev_services_process.h"

#include "child_process.h"
#include "shared/app_globals.h"
#include "shared/config_file.h"
#include "test_support.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace test_support {

DevServicesProcess::~DevServicesProcess() {
    // Also covers a process that was never started or has already ended.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    m_process.waitForFinished(10000);
}

bool DevServicesProcess::start(const QString& binary, const QString& dir) {
    m_config = QDir(dir).filePath("velmora.env");
    endWithTest(m_process);
    m_process.start(binary, {"--port", "0", "--data-dir", QDir(dir).filePath("services"),
                             "--write-config", m_config});
    if (!m_process.waitForStarted()) {
        qWarning() << "development services did not start:" << m_process.errorString();
        return false;
    }
    QByteArray out;
    if (!QTest::qWaitFor(
            [&] { return (out += m_process.readAllStandardOutput()).contains("web:"); }, 20000)) {
        qWarning() << "development services did not announce their addresses";
        return false;
    }
    const auto match =
        QRegularExpression(R"(xtream: (http://[^/\s]+))").match(QString::fromUtf8(out));
    if (!match.hasMatch())
        return false;
    m_base = match.captured(1);
    return true;
}

bool DevServicesProcess::signInToDemoPanel() const {
    QString error;
    const auto values = config_file::load(m_config, &error);
    if (!values) {
        qWarning().noquote() << "the development services' configuration:" << error;
        return false;
    }
    config_file::apply(*values);
    const QString base = m_base;
    updateSession([&base](PlaylistSession& s) {
        s.xtreamServer = base;
        s.xtreamUsername = "demo";
        s.xtreamPassword = "demo";
        s.xtreamLoginUrl = base + "/player_api.php?username=demo&password=demo";
    });
    return true;
}

} // namespace test_support
