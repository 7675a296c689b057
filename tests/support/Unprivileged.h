// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>
#include <cstdlib>
#include <unistd.h>

#include <string>
#include <vector>

// File permissions do not bind a privileged process, so a test that needs
// them to (a read-only file, a folder that cannot be listed) runs its checks
// inside one of these. For a privileged run the scope hands the given paths
// to an ordinary account and takes that account's identity for file access
// until it ends; for an ordinary run it changes nothing, as the permissions
// bind already.
class CUnprivileged {
public:
    static constexpr uid_t Account = 65534;  // "nobody"

    explicit CUnprivileged(const std::vector<std::string>& paths)
    {
        if (::geteuid() != 0)
            return;
        for (const std::string& path : paths)
            if (::lchown(path.c_str(), Account, Account) != 0)
                return;
        dropped = ::setegid(Account) == 0 && ::seteuid(Account) == 0;
    }
    ~CUnprivileged()
    {
        if (!dropped)
            return;
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            std::abort();
    }
    CUnprivileged(const CUnprivileged&) = delete;
    CUnprivileged& operator=(const CUnprivileged&) = delete;

    // Whether file permissions bind inside the scope.
    bool Binds() const { return dropped || ::geteuid() != 0; }

private:
    bool dropped = false;
};
