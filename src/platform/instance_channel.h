#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One running copy per data folder. The first start holds a lock file in the folder and
// listens on a local socket beside it; a later start on the same folder hands its request to
// that copy and ends, instead of opening the same stores and overwriting them. A copy that
// crashed leaves a lock of a process that is gone and a socket nobody serves: both are taken
// over.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,  // this run owns the folder; requests of later starts arrive as `received`
        Handed, // another copy owns it and has taken the request
        Failed, // neither: `error` says why
    };
    // Larger requests are not read.
    static constexpr qint64 MAX_REQUEST_BYTES = 64 * 1024;

    explicit InstanceChannel(QString dataPath, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Blocks for at most a few seconds (only in a later start, before any window exists).
    Role claim(const QByteArray& request, QString* error);

    // Where the socket lives: in the folder, or in the runtime folder when the folder's path is
    // too long for a socket address.
    static QString socketPath(const QString& dataPath);

signals:
    void received(const QByteArray& request);

private:
    bool listen(QString* error);
    bool hand(const QByteArray& request);
    void serve(class QLocalSocket* socket);

    QString m_dataPath;
    QLockFile m_lock;
    QLocalServer m_server;
};
