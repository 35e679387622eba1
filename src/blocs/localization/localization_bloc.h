#pragma once

#include "blocs/bloc.h"
#include "localization_event.h"
#include "localization_state.h"

#include <qcoro/qcorotask.h>

class StorageRepository;

// Carries the user's language choice to the application root and keeps it in the core store.
class LocalizationBloc : public Bloc<LocalizationState> {
    Q_OBJECT
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY stateChanged)
public:
    explicit LocalizationBloc(StorageRepository& storage, QObject* parent = nullptr);

    Q_INVOKABLE void selectLanguage(const QString& code);
    void add(const SelectLanguage& event);

    QString selectedCode() const { return state().selectedCode; }

private:
    QCoro::Task<void> onSelectLanguage(SelectLanguage event);

    StorageRepository& m_storage;
};
