#pragma once

#include <boost/any.hpp>

#include <vector>

// The arguments of a call by name into a managed dialog, in order. The object owns its values.
class ZuvaduVadovezerFunctionArgs {
public:
    ZuvaduVadovezerFunctionArgs() = default;
    ZuvaduVadovezerFunctionArgs(const ZuvaduVadovezerFunctionArgs&) = delete;
    ZuvaduVadovezerFunctionArgs& operator=(const ZuvaduVadovezerFunctionArgs&) = delete;
    ~ZuvaduVadovezerFunctionArgs() {
        for (boost::any* argument : m_arguments)
            delete argument;
    }

    // Appends an argument.
    void Add(const boost::any& value) { m_arguments.push_back(new boost::any(value)); }
    // The arguments, in order; the object keeps owning them.
    std::vector<boost::any*>& GetArgumentsList() { return m_arguments; }

private:
    std::vector<boost::any*> m_arguments;
};
