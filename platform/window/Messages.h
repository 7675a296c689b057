// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/backend/Input.h"
#include "platform/gfx/Geometry.h"

// Message numbers, window styles, notification codes and keys of the platform.
// The trainer passes several of these as plain numbers (message 16, style
// 0x50002800, ...); the platform interprets the bits it needs and ignores the rest.

namespace Msg {
constexpr unsigned Create = 0x0001;
constexpr unsigned Destroy = 0x0002;
constexpr unsigned SetFocus = 0x0007;
constexpr unsigned KillFocus = 0x0008;
constexpr unsigned Paint = 0x000F;
constexpr unsigned Close = 0x0010;  // 16
constexpr unsigned EraseBackground = 0x0014;
constexpr unsigned KeyDown = 0x0100;
constexpr unsigned Char = 0x0102;
constexpr unsigned InitDialog = 0x0110;
constexpr unsigned Command = 0x0111;  // wParam: id | (code << 16); lParam: the sending control (CWnd*)
constexpr unsigned Timer = 0x0113;    // wParam: timer id
constexpr unsigned LButtonDown = 0x0201;  // lParam: x | (y << 16), client coordinates
constexpr unsigned LButtonUp = 0x0202;
constexpr unsigned MouseMove = 0x0200;
constexpr unsigned CommandBarSetToolTips = 0x0451;  // wParam: count, lParam: const char* const* table
constexpr unsigned User = 0x0400;
}  // namespace Msg

// Window styles (bits of the 32-bit style value).
namespace Style {
constexpr uint32_t Popup = 0x80000000;
constexpr uint32_t Child = 0x40000000;
constexpr uint32_t Visible = 0x10000000;
constexpr uint32_t Disabled = 0x08000000;
constexpr uint32_t Caption = 0x00C00000;
constexpr uint32_t Border = 0x00800000;
constexpr uint32_t VScroll = 0x00200000;
constexpr uint32_t SysMenu = 0x00080000;
constexpr uint32_t Group = 0x00020000;    // starts a new group of controls
constexpr uint32_t TabStop = 0x00010000;
constexpr uint32_t ModalFrame = 0x00000080;  // dialog style
constexpr uint32_t SetFont = 0x00000040;     // dialog style
constexpr uint32_t FrameAddToTitle = 0x00008000;
}  // namespace Style

// Button styles (low bits of a button's style).
namespace ButtonStyle {
constexpr uint32_t TypeMask = 0x0F;
constexpr uint32_t PushButton = 0x00;
constexpr uint32_t DefPushButton = 0x01;
constexpr uint32_t CheckBox = 0x02;
constexpr uint32_t AutoCheckBox = 0x03;
constexpr uint32_t GroupBox = 0x07;
constexpr uint32_t AutoRadioButton = 0x09;
}  // namespace ButtonStyle

namespace StaticStyle {
constexpr uint32_t TypeMask = 0x1F;
constexpr uint32_t Left = 0x00;
constexpr uint32_t Bitmap = 0x0E;
constexpr uint32_t CenterImage = 0x0200;
}  // namespace StaticStyle

namespace ComboStyle {
constexpr uint32_t DropDown = 0x0002;
constexpr uint32_t AutoHScroll = 0x0040;
constexpr uint32_t Sort = 0x0100;
}  // namespace ComboStyle

namespace EditStyle {
constexpr uint32_t Number = 0x2000;  // only digits can be typed
}  // namespace EditStyle

namespace ListStyle {
constexpr uint32_t Notify = 0x0001;
constexpr uint32_t Sort = 0x0002;
constexpr uint32_t NoIntegralHeight = 0x0100;
}  // namespace ListStyle

// Notification codes carried in the high word of a Command message.
namespace Notify {
constexpr int Clicked = 0;          // button
constexpr int ComboSelChange = 1;
constexpr int ComboEditChange = 5;  // the user changed the edit text
constexpr int ListSelChange = 1;
}  // namespace Notify

namespace ShowCommand {
constexpr int Hide = 0;
constexpr int Show = 5;
}  // namespace ShowCommand

// Results of modal runs and message boxes.
namespace DialogResult {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace DialogResult

// Standard command ids.
namespace CommandId {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int AppAbout = 57664;
constexpr int AppExit = 57665;
}  // namespace CommandId

// KeyDown carries the modifiers in lParam: bit 0 Ctrl, bit 1 Shift.
constexpr intptr_t PackModifiers(KeyModifiers modifiers)
{
    return (modifiers.ctrl ? 1 : 0) | (modifiers.shift ? 2 : 0);
}

constexpr KeyModifiers UnpackModifiers(intptr_t value) { return {(value & 1) != 0, (value & 2) != 0}; }

// Stylus messages carry the client point in lParam: x in the low 16 bits, y
// in the next 16, both signed.
constexpr intptr_t PackPoint(CPoint point)
{
    return static_cast<intptr_t>((static_cast<uint32_t>(point.x) & 0xFFFF) |
                                 ((static_cast<uint32_t>(point.y) & 0xFFFF) << 16));
}

constexpr CPoint UnpackPoint(intptr_t value)
{
    return {static_cast<int16_t>(value & 0xFFFF), static_cast<int16_t>((value >> 16) & 0xFFFF)};
}
