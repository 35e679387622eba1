#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PlayerRepository;
class StorageRepository;

// The subtitle settings dialog: on/off, size and the two colours, started from the stored
// values and stored only on OK.
class SubtitleSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings screen")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY changed)
    Q_PROPERTY(double minSize READ minSize CONSTANT)
    Q_PROPERTY(double maxSize READ maxSize CONSTANT)
    Q_PROPERTY(double sizeStep READ sizeStep CONSTANT)
public:
    static constexpr double MIN_SIZE = 20;
    static constexpr double MAX_SIZE = 100;
    static constexpr double SIZE_STEP = 10;

    SubtitleSettingsModel(StorageRepository& storage, const PlayerRepository& player,
                          QObject* parent = nullptr);

    // The slider's value for a size: the nearest step between the ends.
    static double snapSize(double size);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    double size() const { return m_size; }
    void setSize(double size);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor background() const { return m_background; }
    void setBackground(const QColor& color);
    double minSize() const { return MIN_SIZE; }
    double maxSize() const { return MAX_SIZE; }
    double sizeStep() const { return SIZE_STEP; }

    // OK: background, text colour (ARGB as a decimal number), on/off and size.
    Q_INVOKABLE void accept();

signals:
    void changed();

private:
    StorageRepository& m_storage;
    bool m_enabled = true;
    double m_size = 40;
    QColor m_color;
    QColor m_background;
};
