// ItemRendererInterface: the contract of a row that the touch list makes from a record: the
// record it shows (written once, right after the row is made and before it is listed; the row
// lays itself out there, so that its height is final when the list measures it) and a request
// to draw again. Main thread only.
#pragma once
#include <any>

class ItemRendererInterface {
  public:
    virtual ~ItemRendererInterface() = default;

    virtual const std::any& data() const = 0;
    virtual void setData(std::any data) = 0;
    virtual void reDraw() = 0;
};
