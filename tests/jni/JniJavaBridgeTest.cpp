// The JNI backend on a desktop JVM made for the test: calls by name with
// overloads picked by their arguments, boxing both ways, fields, proxies
// whose calls come back to C++ (and that Java collections can find again),
// and a Java exception that only becomes a log line.
#include "platform/java/jni/JniJavaBridge.h"

#include <gtest/gtest.h>

#include <string>

namespace mg::platform::java {
namespace {

// Makes the JVM on the first call and hands the same pointer to every later one, since a process
// can hold only one. A failed start is kept too, so later calls also return null without trying
// again.
JavaVM* Vm() {
    static JavaVM* vm = [] {
        // The option points into this string's buffer, so the string has to stay alive while the
        // JVM is being created.
        static std::string classPath = std::string("-Djava.class.path=") + MARLOWGATE_HANDLER_JAR;
        JavaVMOption options[1];
        options[0].optionString = classPath.data();
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 1;
        args.options = options;
        // An option the JVM does not know makes creation fail instead of being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return static_cast<JavaVM*>(nullptr);
        }
        return made;
    }();
    return vm;
}

// Notes each method name before answering, so a test can see exactly which Java calls reached C++.
// For "compare" the sizes are unsigned: "egg" against "tomato" wraps around, and the cast to 32
// bits turns it into -3.
class CountingHandler final : public JavaProxyHandler {
  public:
    JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
        calls.emplace_back(method);
        if (method == "compare") {
            return static_cast<std::int32_t>(args.at(0).AsString().size() -
                                             args.at(1).AsString().size());
        }
        return {};
    }
    std::vector<std::string> calls;
};

class JniJavaBridgeTest : public ::testing::Test {
  protected:
    // A fatal failure here makes gtest skip the test body, so no test runs with an empty bridge_.
    // The bridge is new for each test while the JVM is shared.
    void SetUp() override {
        ASSERT_NE(Vm(), nullptr) << "no JVM could be made";
        bridge_ = std::make_unique<JniJavaBridge>(Vm());
    }
    std::unique_ptr<JniJavaBridge> bridge_;
};

TEST_F(JniJavaBridgeTest, CallsPickTheOverloadTheArgumentsFit) {
    EXPECT_EQ(bridge_->CallStatic("java.lang.Integer", "parseInt", {"42"}).AsInt(), 42);
    // The second argument selects the overload with a radix: ff in base 16 is 15 * 16 + 15 = 255.
    EXPECT_EQ(bridge_->CallStatic("java.lang.Integer", "parseInt", {"ff", 16}).AsInt(), 255);
    EXPECT_EQ(bridge_->CallStatic("java.lang.String", "valueOf", {true}).AsString(), "true");
    EXPECT_EQ(bridge_->GetStaticField("java.lang.Integer", "MAX_VALUE").AsInt(), 2147483647);

    const JavaRef list = bridge_->NewObject("java.util.ArrayList", {});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ClassName(), "java.util.ArrayList");
    // ArrayList also has a two-argument add that returns nothing; one argument must find the form
    // that returns a boolean.
    EXPECT_TRUE(bridge_->Call(list, "add", {"soup"}).AsBool());
    EXPECT_EQ(bridge_->Call(list, "size", {}).AsInt(), 1);
    EXPECT_EQ(bridge_->Call(list, "get", {0}).AsString(), "soup");
    EXPECT_EQ(bridge_->CallStatic("java.util.Arrays", "toString", {JavaStrings{"egg", "rice"}})
                  .AsString(),
              "[egg, rice]");
    EXPECT_TRUE(bridge_->CallStatic("java.lang.Integer", "parseInt", {true}).IsNull())
        << "no parseInt takes a boolean";
}

TEST_F(JniJavaBridgeTest, FieldsReadAndWriteByName) {
    const JavaRef point = bridge_->NewObject("java.awt.Point", {3, 4});
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(bridge_->GetField(point, "x").AsInt(), 3);
    // Point keeps its coordinates as primitive ints, so the number is written to and read back
    // from a primitive field, not a boxed object.
    bridge_->SetField(point, "y", 9);
    EXPECT_EQ(bridge_->GetField(point, "y").AsInt(), 9);
}

TEST_F(JniJavaBridgeTest, AProxyHandsItsCallsBackAndCanBeFoundAgain) {
    auto handler = std::make_shared<CountingHandler>();
    const JavaRef comparator = bridge_->NewProxy("java.util.Comparator", handler);
    ASSERT_NE(comparator, nullptr);
    // The call goes from C++ through Java to the handler and back: 6 letters less 3 gives 3.
    EXPECT_EQ(bridge_->Call(comparator, "compare", {"tomato", "egg"}).AsInt(), 3);

    const JavaRef list = bridge_->NewObject("java.util.ArrayList", {});
    bridge_->Call(list, "add", {comparator});
    // ArrayList can remove by index or by object, and the proxy has to select the second. That
    // form searches with equals and returns false when nothing matches.
    EXPECT_TRUE(bridge_->Call(list, "remove", {comparator}).AsBool())
        << "equals answers for the proxy itself";
    // The equals call made during the removal is answered without the handler, or its name would
    // follow "compare" here.
    EXPECT_EQ(handler->calls, std::vector<std::string>{"compare"});
}

TEST_F(JniJavaBridgeTest, AJavaExceptionAnswersNothing) {
    // parseInt throws NumberFormatException here. JNI allows very few calls while an exception is
    // pending, so it must be cleared before the next lookup can work.
    EXPECT_TRUE(bridge_->CallStatic("java.lang.Integer", "parseInt", {"soup"}).IsNull());
    EXPECT_TRUE(bridge_->CallStatic("com.example.Missing", "anything", {}).IsNull());
    EXPECT_EQ(bridge_->NewObject("com.example.Missing", {}), nullptr);
    // The bridge still works afterwards.
    EXPECT_EQ(bridge_->CallStatic("java.lang.Integer", "parseInt", {"7"}).AsInt(), 7);
}

}  // namespace
}  // namespace mg::platform::java
