#include "dialog_service.h"

#include <QJSEngine>
#include <QTimer>
#include <qcoro/qcorosignal.h>

DialogService::DialogService()
    : m_dialogs(QByteArrayLiteral("spec")) {}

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
    m_toasts.append(Toast{id, text, bottomPadding, width});
    emit toastsChanged();
    QTimer::singleShot(TOAST_LIFE_MS, this, [this, id] {
        if (m_toasts.remove(id))
            emit toastsChanged();
    });
}

int DialogService::add(DialogSpec spec, std::function<void(DialogAnswer)> onClosed) {
    const int id = m_nextId++;
    spec.id = id;
    m_onClosed.insert(id, std::move(onClosed));
    m_dialogs.append(std::move(spec));
    emit dialogsChanged();
    return id;
}

int DialogService::showYesNo(const QString& title, const QString& message, double height,
                             std::function<void()> onYes, std::function<void()> onCancel) {
    DialogSpec spec;
    spec.kind = QStringLiteral("yesNo");
    spec.title = title;
    spec.message = message;
    spec.height = height;
    return add(std::move(spec),
               [onYes = std::move(onYes), onCancel = std::move(onCancel)](DialogAnswer a) {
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
    DialogSpec spec;
    spec.kind = QStringLiteral("frame");
    spec.content = frame.content;
    spec.properties = frame.properties;
    spec.title = frame.title;
    spec.height = frame.height;
    spec.width = frame.width;
    spec.paddingLeft = frame.padding.left();
    spec.paddingTop = frame.padding.top();
    spec.paddingRight = frame.padding.right();
    spec.paddingBottom = frame.padding.bottom();
    spec.titleRole = frame.titleRole;
    return add(std::move(spec), std::move(onClosed));
}

int DialogService::showView(const QUrl& content, const QVariantMap& properties,
                            std::function<void(DialogAnswer)> onClosed) {
    DialogSpec spec;
    spec.kind = QStringLiteral("view");
    spec.content = content;
    spec.properties = properties;
    return add(std::move(spec), std::move(onClosed));
}

int DialogService::showProgress(std::function<void()> onClosed) {
    DialogSpec spec;
    spec.kind = QStringLiteral("progress");
    return add(std::move(spec), [onClosed = std::move(onClosed)](DialogAnswer) {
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

void DialogService::finish(int id, DialogAnswer answer) {
    auto it = m_onClosed.find(id);
    if (it == m_onClosed.end())
        return;
    auto onClosed = std::move(*it);
    if (answer == DialogAnswer::No && onClosed) {
        // "No" runs the cancel action before the dialog goes.
        onClosed(answer);
        onClosed = nullptr;
    }
    m_onClosed.remove(id);
    m_dialogs.remove(id);
    emit dialogsChanged();
    if (onClosed)
        onClosed(answer);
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
