// StoreTexts: the store's texts: the fixed notices, and the ones the start-up document holds
// (gameDescription.window.confirmWindow.qorStore, gameDescription.window.alertWindow.qorStore.<name>),
// with a fallback and one log line when the document lacks them. Main thread only.
#pragma once
#include <string>

class StoreTexts {
  public:
    StoreTexts() = delete;

    static constexpr const char* GOOGLE_STORE = "GOOGLE STORE";
    static constexpr const char* BILLING_UNAVAILABLE = "Billing unavailable";
    static constexpr const char* ITEM_UNAVAILABLE = "This item unavailable";
    static constexpr const char* SERVICE_UNAVAILABLE = "Service unavailable";
    static constexpr const char* EXTENSION_ERROR = "Billing extension error";
    static constexpr const char* CANNOT_CONNECT = "Cannot connect to server at this time, please try again later";
    static constexpr const char* TRANSACTION_DONE = "Your transaction successfully! Please check your Inventory again!";
    static constexpr const char* WHITE_SPACE_NAME = "You cannot change your name by white space";
    static constexpr const char* GAME_ITEMS = "Game Items";
    static constexpr const char* IN_APP_ITEMS = "In-App-Purchase Items";

    // The question before a special purchase.
    static std::string confirmQuestion();
    // The notice of a purchase reply (name "respond<code>" or "changeName<code>").
    static std::string purchaseNotice(const std::string& name);
};
