// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The author's contact lines, shown on the help page and in the contact message box.
namespace Contact {

inline constexpr const char *authorName = "Kelderin";
inline constexpr const char *messengerService = "Skype";
inline constexpr const char *messengerHandle = "kelderin.tavik";
inline constexpr const char *email = "kelderin.tavik@gmail.com";
inline constexpr const char *socialNetwork = "Facebook";
inline constexpr const char *socialPage = "facebook.com/kelderin.tavik"; // written without a scheme
inline constexpr const char *updateSite = "sourceforge.net/projects/vesperon";

} // namespace Contact
