// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlKeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

// Checks how SDL key codes and modifier masks become the program's own key values, with 0 for a
// key that is not mapped. Letters give their upper-case character, so SDLK_a becomes 'A', and the
// keypad's digits and Enter give the same values as the main ones.
TEST(SdlKeyMap, MapsTheKeysTheDeviceKnows)
{
    struct Case {
        SDL_Keycode sdl;
        int key;
    };
    const Case cases[] = {
        {SDLK_0, '0'},        {SDLK_9, '9'},          {SDLK_KP_0, '0'},          {SDLK_KP_1, '1'},
        {SDLK_KP_9, '9'},     {SDLK_a, 'A'},          {SDLK_q, 'Q'},             {SDLK_z, 'Z'},
        {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
        {SDLK_TAB, Key::Tab}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_SPACE, Key::Space}, {SDLK_LEFT, Key::Left}, {SDLK_UP, Key::Up}, {SDLK_RIGHT, Key::Right},
        {SDLK_DOWN, Key::Down},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapSdlKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlKeyMap, IgnoresKeysTheDeviceLacks)
{
    // Keypad plus and period stay at 0 although the keypad digits map, so the keypad cannot be
    // mapped as a block.
    for (SDL_Keycode sdl : {SDLK_F1, SDLK_LSHIFT, SDLK_LCTRL, SDLK_KP_PLUS, SDLK_KP_PERIOD, SDLK_HOME, SDLK_MINUS})
        EXPECT_EQ(MapSdlKey(sdl), 0) << SDL_GetKeyName(sdl);
}

TEST(SdlKeyMap, ModifiersFromEitherSide)
{
    EXPECT_TRUE(MapSdlModifiers(KMOD_LCTRL).ctrl);
    EXPECT_TRUE(MapSdlModifiers(KMOD_RCTRL).ctrl);
    EXPECT_FALSE(MapSdlModifiers(KMOD_RCTRL).shift);
    // The mask is a set of bits: Num Lock being on must not hide Shift.
    EXPECT_TRUE(MapSdlModifiers(KMOD_RSHIFT | KMOD_NUM).shift);
    EXPECT_FALSE(MapSdlModifiers(KMOD_NUM | KMOD_CAPS | KMOD_LALT).ctrl);
    EXPECT_FALSE(MapSdlModifiers(KMOD_NUM | KMOD_CAPS | KMOD_LALT).shift);
}
