// The shared interfaces: an owner of both a save slice and a pooled object resets through either.
#include "core/interfaces/IAmImpressedPortal.h"
#include "core/interfaces/IAttackable.h"
#include "core/interfaces/IMoveable.h"
#include "core/interfaces/INotificatable.h"
#include "core/interfaces/IPoolable.h"
#include "core/interfaces/ISaveable.h"
#include "core/interfaces/ITextable.h"

#include <gtest/gtest.h>

namespace {

struct Both : rw::ISaveable, rw::IPoolable {
    int resets = 0;
    void Load() override {}
    void Save() override {}
    void Reset() override { ++resets; }
};

} // namespace

TEST(Interfaces, OneResetServesSaveSliceAndPool) {
    Both both;
    static_cast<rw::ISaveable&>(both).Reset();
    static_cast<rw::IPoolable&>(both).Reset();
    EXPECT_EQ(both.resets, 2);
}
