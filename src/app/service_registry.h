#pragma once

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

// One instance per service type for the whole run. Lazy entries are created on first lookup;
// asynchronous entries start creating at registration and must be awaited with allReady().
class ServiceRegistry {
public:
    static ServiceRegistry& instance();

    template <class T> void registerLazy(std::function<std::unique_ptr<T>()> factory) {
        Entry& e = add(typeid(T));
        e.create = [factory = std::move(factory)]() -> std::shared_ptr<void> {
            return std::shared_ptr<T>(factory());
        };
    }

    template <class T>
    void registerAsync(std::function<QCoro::Task<std::unique_ptr<T>>()> factory) {
        Entry& e = add(typeid(T));
        e.pending = std::make_shared<QCoro::Task<std::shared_ptr<void>>>(
            [](auto f) -> QCoro::Task<std::shared_ptr<void>> {
                co_return std::shared_ptr<T>(co_await f());
            }(std::move(factory)));
    }

    // The single instance, created on first lookup. Throws for an unknown type or an
    // asynchronous entry that is not ready yet.
    template <class T> T& get() { return *static_cast<T*>(resolve(typeid(T)).get()); }

    template <class T> bool isCreated() const {
        const Entry* e = find(typeid(T));
        return e && e->instance;
    }

    template <class T> bool isRegistered() const { return find(typeid(T)) != nullptr; }

    // Completes when every asynchronously created entry is ready.
    QCoro::Task<void> allReady();

    // Destroys the instances in reverse order of creation and forgets every entry.
    void reset();

    ~ServiceRegistry();

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> create;
        std::shared_ptr<QCoro::Task<std::shared_ptr<void>>> pending;
        std::shared_ptr<void> instance;
        bool creating = false;
    };

    Entry& add(std::type_index type);
    Entry* find(std::type_index type);
    const Entry* find(std::type_index type) const;
    std::shared_ptr<void> resolve(std::type_index type);

    std::vector<Entry> m_entries;
    std::vector<std::shared_ptr<void>> m_creationOrder;
};

// Registers the program's services in their fixed order and waits for the asynchronous ones.
QCoro::Task<void> setUpRegistry();
