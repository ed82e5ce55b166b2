#pragma once

#include "game/core/s_mono_singleton.h"

namespace game {

// As S_MonoSingleton, and the instance's object also survives scene loads.
template <class T>
class O_MonoSingleton : public S_MonoSingleton<T> {
protected:
    void BecameInstance() override { this->scene()->DontDestroyOnLoad(this->gameObject()); }
};

}  // namespace game
