#include "qml_warnings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

namespace test_support {
namespace {

QtMessageHandler g_next = nullptr;

bool fromQml(const QMessageLogContext& context, const QString& message) {
    static const QRegularExpression qmlLocation(QStringLiteral(R"(\.qml:\d+)"));
    const QByteArray category(context.category ? context.category : "");
    const QByteArray file(context.file ? context.file : "");
    return category == "qml" || category == "js" || file.endsWith(".qml") ||
           qmlLocation.match(message).hasMatch();
}

// Noise from below the program that no QML of ours can avoid.
bool allowed(const QString& message) {
    static const QList<QRegularExpression> patterns = {
        // Qt's Image prints the reason of every picture that fails; the program's provider
        // refuses broken and non-raster pictures from peers on purpose.
        QRegularExpression(QStringLiteral(
            R"(QML (Image|QQuickImage): (not a raster picture|picture could not be loaded|picture address not allowed|picture request cancelled)$)")),
    };
    for (const auto& pattern : patterns)
        if (pattern.match(message).hasMatch())
            return true;
    return false;
}

void fail(const QString& message) {
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(QStringLiteral("QML warning: ") + message), __FILE__, __LINE__);
    else
        fprintf(stderr, "QML warning outside a test function: %s\n", qPrintable(message));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_next)
        g_next(type, context, message);
    if ((type != QtWarningMsg && type != QtCriticalMsg) || !fromQml(context, message) ||
        allowed(message))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        fail(message);
    else
        QMetaObject::invokeMethod(
            app, [message] { fail(message); }, Qt::QueuedConnection);
}

} // namespace

void failOnQmlWarnings() {
    static const bool installed = [] {
        g_next = qInstallMessageHandler(handler);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace test_support
