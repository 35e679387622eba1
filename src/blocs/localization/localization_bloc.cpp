#include "localization_bloc.h"

#include "repositories/storage_repository.h"
#include "shared/store_keys.h"

LocalizationBloc::LocalizationBloc(StorageRepository& storage, QObject* parent)
    : Bloc(parent)
    , m_storage(storage) {}

void LocalizationBloc::selectLanguage(const QString& code) {
    add(SelectLanguage{code});
}

void LocalizationBloc::add(const SelectLanguage& event) {
    onSelectLanguage(event);
}

QCoro::Task<void> LocalizationBloc::onSelectLanguage(SelectLanguage event) {
    const QString code = event.code.toLower();
    emitState(state().copyWith(LocalizationProcessStatus::SELECT));
    m_storage.set(store_keys::LANGUAGE_CODE, code);
    emitState(state().copyWith(LocalizationProcessStatus::SELECTED, code));
    co_return;
}
