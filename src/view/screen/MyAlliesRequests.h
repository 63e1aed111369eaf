// MyAlliesRequests: the calls the own allies screen makes (the own allies list, the vault, its
// collection and a drop), all through the ally command. The default sends them through the command
// registry; tests record them instead. Main thread only.
#pragma once
#include <string>

class MyAlliesRequests {
public:
    virtual ~MyAlliesRequests() = default;
    virtual void getAlliesInfo();
    virtual void getVaultInfo();
    virtual void collectVault();
    virtual void dropAlly(const std::string& allyId);
};
