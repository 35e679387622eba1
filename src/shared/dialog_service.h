#pragma once

#include "dialog_spec.h"
#include "gadget_list_model.h"
#include "toast.h"

#include <QAbstractListModel>
#include <QHash>
#include <QJSValue>
#include <QMarginsF>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <functional>

// How a dialog ended.
enum class DialogAnswer { Yes, No, Dismissed, Closed };

// Dialogs and toasts of the whole program. C++ asks for them here; the QML host in the main
// window shows what `dialogs` and `toasts` list and reports the user's answers back.
class DialogService : public QObject {
    Q_OBJECT
    // The open dialogs, oldest first: a role per DialogSpec property and "spec", the whole.
    Q_PROPERTY(QAbstractListModel* dialogs READ dialogModel CONSTANT)
    // The toasts shown, a role per Toast property.
    Q_PROPERTY(QAbstractListModel* toasts READ toastModel CONSTANT)
    Q_PROPERTY(int openCount READ openCount NOTIFY dialogsChanged)
public:
    static constexpr int TOAST_LIFE_MS = 1000;

    static DialogService& instance();
    static DialogService* create(QQmlEngine*, QJSEngine*);

    // A one-second message; without a bottom padding it sits just below the window's middle.
    Q_INVOKABLE void showToast(const QString& text, double bottomPadding = -1, double width = 300);

    // Yes closes the dialog, then runs onYes; No runs onCancel, then closes; a click outside
    // closes it and runs neither.
    int showYesNo(const QString& title, const QString& message, double height,
                  std::function<void()> onYes, std::function<void()> onCancel = {});
    QCoro::Task<DialogAnswer> askYesNo(const QString& title, const QString& message, double height);

    struct Frame {
        QUrl content;           // QML component shown inside the frame
        QVariantMap properties; // set on the content; it also gets `dialogId`
        QString title;
        double height = 0;
        double width = 0;
        QMarginsF padding{15, 30, 15, 10};
        QString titleRole = QStringLiteral("titleMedium20");
    };
    // The framed dialog. A click outside closes it; the content closes it when done.
    int showFrame(const Frame& frame, std::function<void(DialogAnswer)> onClosed = {});
    // A whole-window view (its own backdrop and buttons) that a click outside cannot close;
    // the view answers "yes" or "no" itself.
    int showView(const QUrl& content, const QVariantMap& properties,
                 std::function<void(DialogAnswer)> onClosed);
    // The loading spinner; a click outside closes it, the caller closes it otherwise.
    int showProgress(std::function<void()> onClosed = {});

    Q_INVOKABLE void close(int id);
    bool isOpen(int id) const { return m_onClosed.contains(id); }
    int openCount() const { return int(m_dialogs.items().size()); }

    // From the QML host: "yes", "no" or "outside".
    Q_INVOKABLE void answer(int id, const QString& answer);

    // For QML callers (the gallery, screens): the same dialogs with JavaScript callbacks.
    Q_INVOKABLE int showYesNoAlert(const QString& title, const QString& message, double height,
                                   const QJSValue& onYes, const QJSValue& onCancel = QJSValue());
    Q_INVOKABLE int showProgressing();

    const QList<DialogSpec>& dialogs() const { return m_dialogs.items(); }
    const QList<Toast>& toasts() const { return m_toasts.items(); }
    QAbstractListModel* dialogModel() { return &m_dialogs; }
    QAbstractListModel* toastModel() { return &m_toasts; }

signals:
    void dialogsChanged();
    void toastsChanged();
    void dialogFinished(int id, int answer);

private:
    DialogService();
    int add(DialogSpec spec, std::function<void(DialogAnswer)> onClosed);
    void finish(int id, DialogAnswer answer);

    int m_nextId = 1;
    GadgetListModel<DialogSpec> m_dialogs;
    QHash<int, std::function<void(DialogAnswer)>> m_onClosed;
    GadgetListModel<Toast> m_toasts;
};
