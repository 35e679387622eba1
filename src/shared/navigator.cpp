#include "navigator.h"

#include "screen_table.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcNavigation, "velmora.navigation")

Navigator& Navigator::instance() {
    // Never destroyed: QML may still hold it while the application object goes away.
    static Navigator* navigator = new Navigator;
    return *navigator;
}

Navigator* Navigator::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QUrl Navigator::urlOf(const QString& screen) {
    return screen_table::urlOf(screen);
}

void Navigator::replaceAll(const QString& screen, const QVariantMap& properties) {
    qCInfo(lcNavigation).noquote() << "showing" << screen << "as the only screen";
    dropModels(0);
    m_screens = {screen};
    m_models = {nullptr};
    emit replacedAll(urlOf(screen), properties);
    emit stackChanged();
}

void Navigator::push(const QString& screen, const QVariantMap& properties) {
    m_screens.append(screen);
    m_models.append(nullptr);
    emit pushed(urlOf(screen), properties);
    emit stackChanged();
}

void Navigator::push(const QString& screen, std::unique_ptr<QObject> model) {
    QVariantMap properties;
    if (model) {
        QJSEngine::setObjectOwnership(model.get(), QJSEngine::CppOwnership);
        model->setParent(this);
        properties.insert(QStringLiteral("viewModel"), QVariant::fromValue(model.get()));
    }
    m_screens.append(screen);
    m_models.append(model.release());
    emit pushed(urlOf(screen), properties);
    emit stackChanged();
}

void Navigator::handOver(QObject* page) {
    if (!page || m_models.isEmpty())
        return;
    QObject* model = m_models.last();
    if (model && model->parent() == this)
        model->setParent(page);
}

void Navigator::dropModels(qsizetype from, bool now) {
    for (qsizetype i = from; i < m_models.size(); ++i) {
        QObject* model = m_models[i];
        if (!model || model->parent() != this)
            continue;
        if (now)
            delete model;
        else
            model->deleteLater();
    }
    m_models.resize(std::min(from, m_models.size()));
}

void Navigator::pop() {
    if (m_screens.size() <= 1)
        return;
    m_screens.removeLast();
    dropModels(m_screens.size());
    emit popped();
    emit stackChanged();
}

void Navigator::reset() {
    // At once, before a test's services go: no screen's code runs while the stack is emptied.
    dropModels(0, true);
    m_screens.clear();
    emit stackChanged();
}
