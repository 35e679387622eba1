#pragma once

#include <QObject>
#include <QString>

class DialogService;
class StorageRepository;

// Tells the user that stored changes could not be written: a message naming the data folder
// and the reason (one at a time), and a toast once the changes kept in memory reached the disk.
class SaveFailureNotice : public QObject {
    Q_OBJECT
public:
    SaveFailureNotice(StorageRepository& storage, DialogService& dialogs,
                      QObject* parent = nullptr);

private:
    void showFailure(const QString& folder, const QString& reason);
    void showSaved();

    DialogService& m_dialogs;
    int m_message = 0;
};
