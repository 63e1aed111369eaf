// VaultRendererEvents: the event names of VaultRenderer, the auction vault's item row. VaultRenderer
// derives from this; the vault screen, which hears the event, includes this header.
#pragma once

struct VaultRendererEvents {
    // Raised bubbling by a row's collect button, an ObjectDataEvent carrying the row's record.
    static constexpr const char* COLLECT_VAULT_ITEM = "collectVaultItem";
};
