#include "guide_grid_model.h"

#include "repositories/storage_repository.h"
#include "repositories/util_repository.h"
#include "views/app_services.h"
#include "views/lists/category_column_model.h"

#include <QDateTime>

GuideGridModel::GuideGridModel(QObject* parent)
    : GuideGridModel(AppServices::current().storage(), AppServices::current().util(),
                     AppServices::current().screenContext(),
                     Sources{.flow = AppServices::current().guideFlow(),
                             .reminders = AppServices::current().reminders()},
                     parent) {}

GuideGridModel::GuideGridModel(StorageRepository& storage, UtilRepository& util,
                               ScreenContext context, Sources sources, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_util(util)
    , m_context(context)
    , m_sources(std::move(sources))
    , m_column(new CategoryColumnModel(
          storage, util, context, CategoryColumnModel::Rules{.kind = ContentsType::channel}, this))
    , m_rows(new GuideChannelRows(this))
    , m_cells(new GuideCells(this))
    , m_filters(new GuideFilters(this))
    , m_days(new GuideDays(this)) {}

GuideGridModel::~GuideGridModel() = default;

void GuideGridModel::setFilterIndex(int) {}
QString GuideGridModel::focusKey() const {
    return {};
}
GuideCellDetails GuideGridModel::details() const {
    return {};
}
QString GuideGridModel::timeFormat() const {
    return m_util.getTimeFormat();
}
bool GuideGridModel::hasGuide() const {
    return false;
}
void GuideGridModel::setViewport(int, int, qint64, qint64) {}
void GuideGridModel::moveLeft() {}
void GuideGridModel::moveRight() {}
void GuideGridModel::moveUp() {}
void GuideGridModel::moveDown() {}
void GuideGridModel::pageUp(int) {}
void GuideGridModel::pageDown(int) {}
void GuideGridModel::goNow() {}
void GuideGridModel::jumpTo(qint64, int) {}
void GuideGridModel::focusAt(int, qint64) {}
void GuideGridModel::activate() {}
void GuideGridModel::focusChannel(const QString&) {}
QString GuideGridModel::timeLabel(qint64 utcSeconds) const {
    return UtilRepository::formatDateTime(QDateTime::fromSecsSinceEpoch(utcSeconds),
                                          m_util.getTimeFormat());
}
void GuideGridModel::reload() {}
void GuideGridModel::refreshCells() {}
