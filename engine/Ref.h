#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of the objects that `Ref` shares. The count is not atomic: they belong to the engine's thread.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    bool isShared() const { return m_references > 1; }

private:
    template <class T>
    friend class Ref;

    // Starts at one so that a constructor may hand out `this`; `make` takes that reference over.
    mutable int m_references = 1;
};

/// The one owning pointer. The count lives in the object, so any plain pointer to it may become a `Ref`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) { hold(); }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (m_counted && --m_counted->m_references == 0)
            delete m_counted;
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ref& other) const { return m_object == other.m_object; }
    bool operator==(const T* other) const { return m_object == other; }

private:
    template <class U, class... Args>
    friend Ref<U> make(Args&&... args);

    void hold() {
        if (m_counted)
            ++m_counted->m_references;
    }
    void disown() { --m_counted->m_references; }
    void swap(Ref& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    // Kept beside the object so that a `Ref` member needs only a forward declaration of `T`.
    const Counted* m_counted = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    object.disown();
    return object;
}

} // namespace engine
