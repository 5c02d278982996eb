// The objects of the desktop exchange: plain Java-like objects with a class
// name, named fields and (for collections) elements. Enum constants are
// single objects compared by identity, as Java's equals does for enums; a
// proxy carries the handler its calls go to.
#pragma once

#include "platform/java/JavaBridge.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mg::platform::java {

class DesktopObject : public JavaObject {
  public:
    explicit DesktopObject(std::string className) : className_(std::move(className)) {}
    std::string ClassName() const override { return className_; }

    std::map<std::string, JavaValue, std::less<>> fields;
    std::vector<JavaRef> elements;

  private:
    std::string className_;
};

class DesktopProxy final : public DesktopObject {
  public:
    DesktopProxy(std::string interfaceName, std::shared_ptr<JavaProxyHandler> handler)
        : DesktopObject(std::move(interfaceName)), handler_(std::move(handler)) {}

    JavaValue Invoke(std::string_view method, const JavaArgs& args) const {
        return handler_ ? handler_->Invoke(method, args) : JavaValue();
    }

  private:
    std::shared_ptr<JavaProxyHandler> handler_;
};

inline std::shared_ptr<DesktopObject> MakeObject(std::string className) {
    return std::make_shared<DesktopObject>(std::move(className));
}

inline DesktopObject* AsDesktop(const JavaRef& ref) {
    return dynamic_cast<DesktopObject*>(ref.get());
}

}  // namespace mg::platform::java
