#pragma once

#include <QString>
#include <QTemporaryDir>

namespace test_support {

// A small file system of its own (a tmpfs mounted on a temporary folder) that a test fills
// to the last byte and frees again, so that writes fail as they do on a full disk. Mounting
// needs root; `mounted()` is false (with the reason) where it cannot be done.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes = 4 * 1024 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_dir.path(); }

    // Takes every free byte with a file of its own; false when the disk did not fill.
    bool fill();
    // Removes that file.
    void free();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_whyNot;
};

// The value of `key` in a copy of the store `name` of `folder` (its database and journal as
// they are on disk now) opened from `into`: what a restart would read. Empty when absent;
// "<...>" with the reason when the copy cannot be opened.
QString storedValue(const QString& folder, const QString& into, const QString& name,
                    const QString& key);

} // namespace test_support
