/*
 * Finds values that can identify this machine: a network adapter's MAC address and the system's
 * machine id. On Windows the address is parsed from the output of the getmac command, elsewhere it
 * is picked from Qt's list of interfaces. Both ways walk the whole listing and let a later match
 * replace an earlier one, and both give an empty string when nothing fits.
 */
#include "device_identity.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <QProcess>
#include <qcoro/qcoroprocess.h>
#endif

namespace device_identity {

QString parseGetmacOutput(const QString& output) {
    QString candidate;
    for (const QString& rawLine : output.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        // Columns are set apart by runs of spaces, so the first piece is the address and the
        // second the transport name or the disconnected notice. Single spaces inside a column do
        // not split it.
        const QStringList pieces = line.split(QStringLiteral("  "));
        if (pieces.isEmpty() || !pieces.first().contains(QLatin1Char('-')))
            continue;
        if (pieces.size() > 1 &&
            pieces.at(1).toLower().contains(QLatin1String("media disconnected")))
            continue;
        candidate = QString(pieces.first()).replace(QLatin1Char('-'), QLatin1Char(':'));
    }
    return candidate;
}

QString macFromAdapters(const QList<Adapter>& adapters) {
    // Anchored at both ends, so longer hardware addresses, such as eight-pair ones, do not match.
    static const QRegularExpression sixPairs(
        QStringLiteral("^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}$"));
    QString candidate;
    for (const Adapter& adapter : adapters) {
        if (adapter.isLoopback || !adapter.isUp ||
            !sixPairs.match(adapter.hardwareAddress).hasMatch())
            continue;
        const QString mac =
            adapter.hardwareAddress.toUpper().replace(QLatin1Char('-'), QLatin1Char(':'));
        // All zeros fit the pattern, so they need a test of their own; an earlier candidate stays.
        if (mac == QLatin1String("00:00:00:00:00:00"))
            continue;
        candidate = mac;
    }
    return candidate;
}

QCoro::Task<QString> adapterMacAddress() {
#ifdef Q_OS_WIN
    QProcess getmac;
    auto process = qCoro(getmac);
    const bool started = co_await process.start(QStringLiteral("getmac"), {});
    if (!started)
        co_return QString();
    // On a time-out the return destroys the QProcess, which kills a command still running.
    const bool finished = co_await process.waitForFinished(std::chrono::seconds(10));
    if (!finished || getmac.exitStatus() != QProcess::NormalExit || getmac.exitCode() != 0)
        co_return QString();
    const QString output = QString::fromLocal8Bit(getmac.readAllStandardOutput());
    co_return parseGetmacOutput(output);
#else
    QList<Adapter> adapters;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        adapters.append({i.hardwareAddress(), flags.testFlag(QNetworkInterface::IsUp),
                         flags.testFlag(QNetworkInterface::IsLoopBack)});
    }
    co_return macFromAdapters(adapters);
#endif
}

QString machineId() {
    QString id = QString::fromLatin1(QSysInfo::machineUniqueId());
    id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return id;
}

} // namespace device_identity
