#pragma once

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

// Where the device id comes from: a network adapter's MAC address, else the machine id.
namespace device_identity {

// The MAC address listed last by the "getmac" command's output, skipping disconnected
// adapters, with "-" turned into ":"; empty when there is none.
QString parseGetmacOutput(const QString& output);

struct Adapter {
    QString hardwareAddress; // "AA:BB:CC:DD:EE:FF" or empty
    bool isUp = false;
    bool isLoopback = false;
};

// The same rule for a listing of adapters: loopback and down adapters are skipped, the last
// one with a six-pair address wins, written as upper-case pairs joined by ":".
QString macFromAdapters(const QList<Adapter>& adapters);

// This machine's adapter address by the rules above (on Windows through "getmac"); empty
// on any failure.
QCoro::Task<QString> adapterMacAddress();

// The operating system's machine identifier with "{" and "}" removed; empty when unknown.
QString machineId();

} // namespace device_identity
