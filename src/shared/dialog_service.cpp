/*
 * Keeps open dialogs and live toasts as lists of property maps, which the QML host draws and
 * answers. Each show function packs its look into a map and passes it to add(), which files it
 * under a new id and returns that id. Programmatic closing and user answers both end in finish(),
 * which removes the entry, runs its callback and emits dialogFinished. Coroutines wait on that
 * signal instead of passing a callback. Toasts take their ids from the same counter but live in
 * their own list and leave by timer.
 */
#include "dialog_service.h"

#include <QJSEngine>
#include <QTimer>
#include <qcoro/qcorosignal.h>

// Allocated on the first call and not deleted, so references handed out stay usable while the
// application shuts down.
DialogService& DialogService::instance() {
    static DialogService* service = new DialogService;
    return *service;
}

// Without explicit C++ ownership the QML engine would delete the shared instance together with
// itself, leaving C++ callers with a dangling reference.
DialogService* DialogService::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void DialogService::showToast(const QString& text, double bottomPadding, double width) {
    const int id = m_nextId++;
    m_toasts.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("text"), text},
                                {QStringLiteral("bottomPadding"), bottomPadding},
                                {QStringLiteral("width"), width}});
    emit toastsChanged();
    QTimer::singleShot(TOAST_LIFE_MS, this, [this, id] {
        for (qsizetype i = 0; i < m_toasts.size(); ++i) {
            // The toast is looked up by id because its index shifts as older toasts expire: the
            // second of two toasts sits at index 0 once the first has gone.
            if (m_toasts.at(i).toMap().value(QStringLiteral("id")).toInt() == id) {
                m_toasts.removeAt(i);
                emit toastsChanged();
                return;
            }
        }
    });
}

int DialogService::add(QVariantMap spec, std::function<void(DialogAnswer)> onClosed) {
    const int id = m_nextId++;
    spec.insert(QStringLiteral("id"), id);
    m_open.insert(id, Open{spec, std::move(onClosed)});
    // The hash has no usable order, so this list records the order of opening; both must change
    // together.
    m_order.append(id);
    emit dialogsChanged();
    return id;
}

QVariantList DialogService::dialogs() const {
    QVariantList list;
    // Follows the opening order, so the newest dialog comes last.
    for (int id : m_order)
        list.append(m_open.value(id).spec);
    return list;
}

int DialogService::showYesNo(const QString& title, const QString& message, double height,
                             std::function<void()> onYes, std::function<void()> onCancel) {
    return add({{QStringLiteral("kind"), QStringLiteral("yesNo")},
                {QStringLiteral("title"), title},
                {QStringLiteral("message"), message},
                {QStringLiteral("height"), height}},
               [onYes = std::move(onYes), onCancel = std::move(onCancel)](DialogAnswer a) {
                   // Dismissed and Closed match neither branch, so a click outside or a close()
                   // from code runs no action. An empty callback is skipped.
                   if (a == DialogAnswer::Yes && onYes)
                       onYes();
                   else if (a == DialogAnswer::No && onCancel)
                       onCancel();
               });
}

QCoro::Task<DialogAnswer> DialogService::askYesNo(const QString& title, const QString& message,
                                                  double height) {
    const int id = showYesNo(title, message, height, {});
    for (;;) {
        // The signal reports the end of every dialog, so the loop waits again until its own id
        // arrives. If this is dialog 5 and dialog 6 closes first, that answer is passed over.
        auto next = qCoro(this, &DialogService::dialogFinished);
        const std::tuple<int, int> finished = co_await next;
        if (std::get<0>(finished) == id)
            co_return DialogAnswer(std::get<1>(finished));
    }
}

int DialogService::showFrame(const Frame& frame, std::function<void(DialogAnswer)> onClosed) {
    return add({{QStringLiteral("kind"), QStringLiteral("frame")},
                {QStringLiteral("content"), frame.content},
                {QStringLiteral("properties"), frame.properties},
                {QStringLiteral("title"), frame.title},
                {QStringLiteral("height"), frame.height},
                {QStringLiteral("width"), frame.width},
                {QStringLiteral("paddingLeft"), frame.padding.left()},
                {QStringLiteral("paddingTop"), frame.padding.top()},
                {QStringLiteral("paddingRight"), frame.padding.right()},
                {QStringLiteral("paddingBottom"), frame.padding.bottom()},
                {QStringLiteral("titleRole"), frame.titleRole}},
               std::move(onClosed));
}

int DialogService::showView(const QUrl& content, const QVariantMap& properties,
                            std::function<void(DialogAnswer)> onClosed) {
    return add({{QStringLiteral("kind"), QStringLiteral("view")},
                {QStringLiteral("content"), content},
                {QStringLiteral("properties"), properties}},
               std::move(onClosed));
}

// The callback runs however the spinner ends, by click or by close(), because the answer is
// dropped.
int DialogService::showProgress(std::function<void()> onClosed) {
    return add({{QStringLiteral("kind"), QStringLiteral("progress")}},
               [onClosed = std::move(onClosed)](DialogAnswer) {
                   if (onClosed)
                       onClosed();
               });
}

void DialogService::close(int id) {
    finish(id, DialogAnswer::Closed);
}

// Text other than "yes" and "no", including "outside", counts as a dismissal.
void DialogService::answer(int id, const QString& answer) {
    if (answer == QLatin1String("yes"))
        finish(id, DialogAnswer::Yes);
    else if (answer == QLatin1String("no"))
        finish(id, DialogAnswer::No);
    else
        finish(id, DialogAnswer::Dismissed);
}

// An id that is not open is ignored, so closing a dialog the user has already answered does
// nothing and runs no callback twice.
void DialogService::finish(int id, DialogAnswer answer) {
    auto it = m_open.find(id);
    if (it == m_open.end())
        return;
    // Moved out of the entry because erase() below destroys the entry, while the callback may
    // still have to run after it.
    auto onClosed = std::move(it->onClosed);
    if (answer == DialogAnswer::No && onClosed) {
        // "No" runs the cancel action before the dialog goes.
        onClosed(answer);
        // Emptied so that the call after the removal does not run the cancel action a second time.
        onClosed = nullptr;
    }
    m_open.erase(it);
    m_order.removeOne(id);
    // For answers other than No the list is already updated when the callback runs, so a follow-up
    // dialog opened there does not stack on this one.
    emit dialogsChanged();
    if (onClosed)
        onClosed(answer);
    // Comes last, so a waiting coroutine resumes after the callback has run and the dialog has
    // left the list.
    emit dialogFinished(id, int(answer));
}

int DialogService::showYesNoAlert(const QString& title, const QString& message, double height,
                                  const QJSValue& onYes, const QJSValue& onCancel) {
    // Turns a JavaScript value into a C++ callback that does nothing when the value is not a
    // function.
    auto call = [](QJSValue f) {
        return [f]() mutable {
            if (f.isCallable())
                f.call();
        };
    };
    std::function<void()> cancel;
    if (onCancel.isCallable())
        cancel = call(onCancel);
    return showYesNo(title, message, height, call(onYes), cancel);
}

int DialogService::showProgressing() {
    return showProgress();
}
