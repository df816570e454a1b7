#pragma once

#include <boost/any.hpp>

// Receives one value from a managed dialog: the framework writes into the slot, then deletes the object. The
// slot must already hold a value of the wanted type (bool, int, float, double, std::wstring or a record
// wrapper); the object hands the value on to its caller, at the latest in its destructor.
class IZuvaduVadovezerReturnValue {
public:
    virtual ~IZuvaduVadovezerReturnValue() = default;
    // The slot that receives the value.
    virtual boost::any& GetValue() = 0;
};

// A return value that copies what it received into the caller's variable when it is deleted; the variable
// must outlive the call that takes the object.
template <class T> class ZuvaduVadovezerReturnValueTo final : public IZuvaduVadovezerReturnValue {
public:
    explicit ZuvaduVadovezerReturnValueTo(T& target) : m_target(target), m_value(target) {}
    ~ZuvaduVadovezerReturnValueTo() override {
        if (const T* received = boost::any_cast<T>(&m_value))
            m_target = *received;
    }
    boost::any& GetValue() override { return m_value; }

private:
    T& m_target;
    boost::any m_value;
};
