#include "platform/instance_channel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

namespace {
// Leaves room in a socket address (108 bytes on Linux) for the terminating zero.
constexpr qsizetype kMaxSocketPath = 100;
constexpr char kTaken = 'k';
} // namespace

InstanceChannel::InstanceChannel(QString dataPath, QObject* parent)
    : QObject(parent)
    , m_dataPath(std::move(dataPath))
    , m_lock(m_dataPath + QStringLiteral("/velmora.lock")) {
    // A live holder keeps its lock however old it is; a dead one's is taken over.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

InstanceChannel::~InstanceChannel() {
    if (m_server.isListening()) {
        const QString path = m_server.fullServerName();
        m_server.close();
        QLocalServer::removeServer(path);
    }
}

QString InstanceChannel::socketPath(const QString& dataPath) {
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(dataPath), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
#ifdef Q_OS_WIN
    // A named pipe, not a file: named after the folder.
    return QStringLiteral("velmora-") + QString::fromLatin1(hash);
#else
    const QString inFolder = dataPath + QStringLiteral("/velmora.sock");
    if (QFile::encodeName(inFolder).size() <= kMaxSocketPath)
        return inFolder;
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QStringLiteral("/velmora-") + QString::fromLatin1(hash) + QStringLiteral(".sock");
#endif
}

InstanceChannel::Role InstanceChannel::claim(const QByteArray& request, QString* error) {
    // The first copy may hold the lock but not listen yet: it is still starting.
    const QDeadlineTimer deadline(10000);
    while (true) {
        if (m_lock.tryLock(0))
            return listen(error) ? Role::First : Role::Failed;
        if (m_lock.error() != QLockFile::LockFailedError) {
            if (error)
                *error = QStringLiteral("data folder %1 cannot be locked").arg(m_dataPath);
            return Role::Failed;
        }
        if (hand(request))
            return Role::Handed;
        if (deadline.hasExpired()) {
            if (error)
                *error = QStringLiteral("another copy uses the data folder %1 and does not "
                                        "answer")
                             .arg(m_dataPath);
            return Role::Failed;
        }
        QThread::msleep(200);
    }
}

bool InstanceChannel::listen(QString* error) {
    const QString path = socketPath(m_dataPath);
    // Left by a copy that crashed: the lock says nobody serves it.
    QLocalServer::removeServer(path);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(path))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, m_server.errorString());
    return false;
}

bool InstanceChannel::hand(const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(m_dataPath));
    if (!socket.waitForConnected(2000))
        return false;
    char size[4];
    qToBigEndian(quint32(request.size()), size);
    socket.write(size, sizeof size);
    socket.write(request);
    if (!socket.waitForBytesWritten(5000))
        return false;
    // Ends only once the running copy has the request.
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(10000))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

void InstanceChannel::serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto readRequest = [this, socket] {
        if (socket->bytesAvailable() < 4)
            return;
        char size[4];
        socket->peek(size, sizeof size);
        const quint32 length = qFromBigEndian<quint32>(size);
        if (length > MAX_REQUEST_BYTES) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < qint64(4 + length))
            return;
        socket->skip(4);
        const QByteArray request = socket->read(length);
        socket->putChar(kTaken);
        socket->flush();
        socket->disconnectFromServer();
        emit received(request);
    };
    connect(socket, &QLocalSocket::readyRead, socket, readRequest);
    readRequest();
}
