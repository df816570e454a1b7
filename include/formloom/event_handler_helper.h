#pragma once

#include <boost/any.hpp>

// A native handler of a managed dialog's event, written by the module that registers it. When the event
// is raised the framework fills the handler's argument slots and then runs it: slot 0 receives the event
// name, slot i the event's value marked with ordinal i. Each slot must already hold the native type the
// handler wants (bool, int, float, double, std::wstring or a record wrapper); others are left as they are.
class IEventHandlerHelper {
public:
    virtual ~IEventHandlerHelper() = default;
    // The number of argument slots the handler has.
    virtual int GetArgumentCount() const = 0;
    // The argument slot `index`; the framework only asks for the slots that the event supplies.
    virtual boost::any& GetArgument(int index) = 0;
    // Runs the handler with the arguments filled.
    virtual void Run() = 0;
};
