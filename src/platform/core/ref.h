// Ref<T>: a weak reference to a screen object or component. It reads as
// null once its target is removed, so game code can hold on to objects that
// other code may remove without ever touching freed memory.
#pragma once

#include <cstdint>

namespace tw {

// The shared liveness record of one object. It outlives the object while
// any Ref still points at it.
struct Life {
    uint32_t refs = 0;
    bool alive = true;
};

// Drops one hold on `life`, freeing it with the last one. Kept out of line:
// inlined, the compiler cannot see that two holds never free it twice.
void DropLife(Life* life);

class Lifetime {
public:
    Lifetime() : life_(new Life{1, true}) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new object
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { End(); }
    void End() {
        if (!life_) return;
        life_->alive = false;
        DropLife(life_);
        life_ = nullptr;
    }
    bool Alive() const { return life_ && life_->alive; }
    Life* Record() const { return life_; }

private:
    Life* life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(const Ref& o) { Acquire(o.target_, o.life_); }
    Ref(Ref&& o) noexcept : target_(o.target_), life_(o.life_) {
        o.target_ = nullptr;
        o.life_ = nullptr;
    }
    template <class U>
    Ref(const Ref<U>& o) { Acquire(o.target_, o.life_); }
    Ref& operator=(const Ref& o) {
        if (this != &o) {
            Release();
            Acquire(o.target_, o.life_);
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            Release();
            target_ = o.target_;
            life_ = o.life_;
            o.target_ = nullptr;
            o.life_ = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    ~Ref() { Release(); }

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <class U>
    friend class Ref;
    void Reset(T* target) {
        Release();
        if (target) Acquire(target, target->LifeRecord());
    }
    void Acquire(T* target, Life* life) {
        target_ = target;
        life_ = life;
        if (life_) ++life_->refs;
    }
    void Release() {
        Life* life = life_;
        life_ = nullptr;
        target_ = nullptr;
        if (life) DropLife(life);
    }
    T* target_ = nullptr;
    Life* life_ = nullptr;
};

}  // namespace tw
