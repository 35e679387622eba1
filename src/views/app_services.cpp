#include "app_services.h"

#include "models/content_model.h"

#include <QDebug>
#include <QtGlobal>

namespace {
AppServices* g_services = nullptr;
} // namespace

AppServices& AppServices::current() {
    if (!g_services)
        qFatal("view model created before the application's services");
    return *g_services;
}

void AppServices::setCurrent(AppServices* services) {
    g_services = services;
}

ContentOpener AppServices::contentOpener() {
    return [](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
        qInfo().noquote() << "velmora: open" << contents_type::name(kind)
                          << (item ? item->id.toString() : QString());
    };
}
