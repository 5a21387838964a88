#pragma once

#include <functional>
#include <map>
#include <memory>

namespace Fuzz {

// The opened devices of one kind, by key: made and opened on first use, made
// anew once an input left one closed. Opened has open() and closed(), and
// makes this its friend.
template<typename Opened, typename Key>
class KeptOpen
{
public:
    // Null when a new one does not open.
    Opened* get(const Key& key, const std::function<Opened*()>& make)
    {
        auto found = m_opened.find(key);
        if (found != m_opened.end() && found->second->closed()) {
            m_opened.erase(found);
            found = m_opened.end();
        }
        if (found == m_opened.end()) {
            std::unique_ptr<Opened> made(make());
            if (!made->open())
                return nullptr;
            found = m_opened.emplace(key, std::move(made)).first;
        }
        return found->second.get();
    }

    void clear() { m_opened.clear(); }

    // Kept past the static destructors: the opened devices close at exit,
    // after them, while the application is still there.
    static KeptOpen& instance()
    {
        static auto* kept = new KeptOpen;
        return *kept;
    }

private:
    std::map<Key, std::unique_ptr<Opened>> m_opened;
};

} // namespace Fuzz
