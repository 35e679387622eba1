#include "app_services.h"

#include "models/content_model.h"
#include "views/navigation/content_opener.h"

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

AppServices::AppServices() = default;
AppServices::~AppServices() = default;

OpenContent AppServices::contentOpener() {
    // Made on first use and then shared; the returned function points into this object and must
    // not outlive it.
    if (!m_opener)
        m_opener = std::make_unique<ContentOpener>(screenContext());
    return [opener = m_opener.get()](ContentsType kind, const std::shared_ptr<ContentModel>& item) {
        if (!opener->open(kind, item))
            qInfo().noquote() << "velmora: not opening" << contents_type::name(kind)
                              << (item ? item->id.toString() : QString());
    };
}
