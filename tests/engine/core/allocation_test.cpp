#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/runtime.h"

// Counts every allocation in this test program, to pin that idle frames allocate nothing.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

class Idle : public Component {
public:
    float value = 0;
    void Update() override { value += Time::deltaTime(); }
    void FixedUpdate() override { value -= Time::deltaTime(); }
};

TEST(AllocationTest, IdleFramesAllocateNothing) {
    Runtime runtime;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = runtime.scene().CreateGameObject("idle");
        go->AddComponent<Idle>();
        go->AddComponent<Idle>();
    }
    runtime.RunFrames(3, 0.03f);  // Start, pending lists and first steps settle
    long before = allocations.load();
    runtime.RunFrames(100, 0.03f);
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
