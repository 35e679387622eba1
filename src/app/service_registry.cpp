/*
 * Stores services by type and hands them out, creating a lazy one on its first lookup and taking
 * an asynchronous one from its finished task. Both paths append the instance to m_creationOrder,
 * which reset() empties from the back. Callers get plain references, which dangle after reset().
 */
#include "service_registry.h"

#include <string>

ServiceRegistry& ServiceRegistry::instance() {
    static ServiceRegistry registry;
    return registry;
}

ServiceRegistry::~ServiceRegistry() {
    reset();
}

// The returned reference holds only until the next add(), since growing the vector can move the
// entries.
ServiceRegistry::Entry& ServiceRegistry::add(std::type_index type) {
    if (find(type))
        throw std::logic_error(std::string("service registered twice: ") + type.name());
    m_entries.push_back(Entry{type, {}, {}, {}, false});
    return m_entries.back();
}

ServiceRegistry::Entry* ServiceRegistry::find(std::type_index type) {
    for (Entry& e : m_entries)
        if (e.type == type)
            return &e;
    return nullptr;
}

const ServiceRegistry::Entry* ServiceRegistry::find(std::type_index type) const {
    return const_cast<ServiceRegistry*>(this)->find(type);
}

std::shared_ptr<void> ServiceRegistry::resolve(std::type_index type) {
    Entry* e = find(type);
    if (!e)
        throw std::logic_error(std::string("service not registered: ") + type.name());
    if (e->instance)
        return e->instance;
    if (e->pending)
        throw std::logic_error(std::string("service not ready yet: ") + type.name());
    if (e->creating)
        throw std::logic_error(std::string("services depend on each other: ") + type.name());
    // Set before create() runs, so a service that asks for itself again through its dependencies
    // meets the throw above instead of recursing without end.
    e->creating = true;
    // Creation may look up other services, which can grow m_entries: keep no reference.
    auto instance = e->create();
    e = find(type);
    e->creating = false;
    e->instance = instance;
    // Dependencies finish first: if A looks up B while being created, the order is B, A, and A is
    // destroyed first.
    m_creationOrder.push_back(instance);
    return instance;
}

QCoro::Task<void> ServiceRegistry::allReady() {
    // An index survives entries being added during the co_await; an iterator might not.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].pending)
            continue;
        // This copy keeps the task alive while it is awaited, even if reset() drops the entry.
        auto pending = m_entries[i].pending;
        const std::type_index type = m_entries[i].type;
        auto instance = co_await *pending;
        Entry* e = find(type);
        // After the wait, the entry may be gone, replaced or already completed by another waiter;
        // only the same task may store its result.
        if (e && e->pending == pending) {
            e->pending.reset();
            e->instance = instance;
            m_creationOrder.push_back(instance);
        }
    }
}

void ServiceRegistry::reset() {
    for (Entry& e : m_entries)
        e.instance.reset();
    // Later services may use earlier ones until they are gone.
    while (!m_creationOrder.empty())
        m_creationOrder.pop_back();
    m_entries.clear();
}
