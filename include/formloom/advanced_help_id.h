#pragma once

#include "include/formloom/formloom_export.h"

#include <vector>

class CTevHelp;

// Pushes context-help numbers onto the host's help stack and can take one of them out of the middle of
// that stack again, leaving the numbers others pushed above it in place. What is still pushed when the
// object goes is popped then.
class FORMLOOM_EXPORT AdvancedHelpId {
public:
    AdvancedHelpId();
    // Copies share the help object and copy the list of pushed numbers.
    AdvancedHelpId(const AdvancedHelpId& other);
    AdvancedHelpId& operator=(const AdvancedHelpId& other);
    // Pops what is still pushed. Virtual because the class has virtual members.
    virtual ~AdvancedHelpId();

    // Pushes a number above 0; false, and nothing pushed, for 0 or less.
    bool Push(int helpId);
    // Removes the number this object pushed from wherever it is on the host stack; false when this object
    // did not push it or the host no longer holds it (the host stack is then as before).
    bool Pop(int helpId);

protected:
    // The numbers this object pushed and has not popped, oldest first.
    const std::vector<int>& LocalStack() const;
    // Pushes onto the host stack.
    virtual void FinalPush(int helpId) const;
    // Removes the number on top of the host stack.
    virtual void FinalPop() const;

private:
    CTevHelp* m_help;
    std::vector<int> m_localStack;
};
