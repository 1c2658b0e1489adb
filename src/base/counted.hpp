#pragma once

namespace quendari {

/// A member that counts the living objects of `Owner`, so that the self-check can tell whether one was left behind.
/// Main thread only.
template <class Owner>
class Counted {
public:
    Counted() { ++_alive; }
    ~Counted() { --_alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    static int Alive() { return _alive; }

private:
    static inline int _alive = 0;
};

} // namespace quendari
