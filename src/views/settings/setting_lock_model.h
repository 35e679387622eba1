#pragma once

#include "shared/screen_context.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class PlaylistFlow;
class UtilRepository;

// The parental PIN change: the three fields' checks, each failure naming its field, then the
// new PIN reported to the device service and kept only when the service took it.
class SettingLockModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings screen")
    Q_PROPERTY(bool currentWrong READ currentWrong NOTIFY marksChanged)
    Q_PROPERTY(bool newWrong READ newWrong NOTIFY marksChanged)
    Q_PROPERTY(bool confirmWrong READ confirmWrong NOTIFY marksChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    SettingLockModel(UtilRepository& util, PlaylistFlow& flow, ScreenContext context,
                     QObject* parent = nullptr);

    bool currentWrong() const { return m_currentWrong; }
    bool newWrong() const { return m_newWrong; }
    bool confirmWrong() const { return m_confirmWrong; }
    bool busy() const { return m_busy; }

    // Marks the fields of the first failed check and answers its catalogue key; empty when
    // every check passes.
    QString validate(const QString& current, const QString& next, const QString& confirm);
    // OK: a failed check gives its toast; otherwise the new PIN goes to the service and the
    // dialog closes (`finished`) with the outcome's toast.
    Q_INVOKABLE void changeLockCode(const QString& current, const QString& next,
                                    const QString& confirm);
    // The whole change, finished when the outcome's toast shows; false when nothing changed.
    QCoro::Task<bool> change(QString current, QString next, QString confirm);

signals:
    void marksChanged();
    void busyChanged();
    // The change went to the service (whatever its answer): the dialog closes.
    void finished();

private:
    void setMarks(bool current, bool next, bool confirm);

    UtilRepository& m_util;
    PlaylistFlow& m_flow;
    ScreenContext m_context;
    bool m_currentWrong = false;
    bool m_newWrong = false;
    bool m_confirmWrong = false;
    bool m_busy = false;
};
