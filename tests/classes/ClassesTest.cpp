// Component ownership and string lists: the non-visual base of the toolkit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classes/TComponent.h"
#include "classes/TStrings.h"

namespace {

// Records its destruction in a shared log.
class Probe final : public vcl::TComponent {
public:
    Probe(vcl::TComponent *owner, std::string name, std::vector<std::string> &log) : TComponent(owner), log_(log)
    {
        // The name is set here because the destructor writes it to the log, which is how the tests
        // tell the probes apart.
        SetName(std::move(name));
    }
    // Name() still works here: the TComponent part is destroyed only after this body has run.
    ~Probe() override { log_.push_back(Name()); }

private:
    // Held by reference, so the log must outlive the probe. The tests declare it before the root,
    // which is therefore destroyed first.
    std::vector<std::string> &log_;
};

TEST(TComponent, OwnerFreesItsComponentsNewestFirst)
{
    std::vector<std::string> log;
    {
        vcl::TComponent root(nullptr);
        Probe *first = vcl::Create<Probe>(&root, "first", log);
        // Owned by first, not by root, so root counts two components below.
        vcl::Create<Probe>(first, "first.child", log);
        vcl::Create<Probe>(&root, "second", log);
        EXPECT_EQ(root.ComponentCount(), 2);
        EXPECT_EQ(first->Owner(), &root);
    }
    // A component's own destructor runs before it frees what it owns.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "first.child"}));
}

TEST(TComponent, ComponentFreedEarlyLeavesItsOwner)
{
    std::vector<std::string> log;
    vcl::TComponent root(nullptr);
    Probe *early = vcl::Create<Probe>(&root, "early", log);
    vcl::Create<Probe>(&root, "late", log);
    // The delete must also take the probe off root's list, or root would free it again at the end
    // of the test.
    delete early;  // as a component freed by its own code would be
    ASSERT_EQ(root.ComponentCount(), 1);
    EXPECT_EQ(root.Components(0)->Name(), "late");
}

TEST(TStringList, AddCountReadAndClear)
{
    vcl::TStringList list;
    EXPECT_EQ(list.Add("one"), 0);
    // An empty string is an entry like any other and takes the next index.
    EXPECT_EQ(list.Add(""), 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(1), "");
    // With two entries, index 2 is the first one past the end.
    EXPECT_THROW(list.Strings(2), std::out_of_range);
    EXPECT_THROW(list.Strings(-1), std::out_of_range);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(TStringList, PairsSplitAtTheFirstEqualsSign)
{
    vcl::TStringList list;
    // Stored as one string, "Comments=a=b". Splitting at the first sign leaves the second one in
    // the value.
    list.AddPair("Comments", "a=b");
    list.AddPair("Empty", "");
    list.Add("no pair");
    EXPECT_EQ(list.Strings(0), "Comments=a=b");
    EXPECT_EQ(list.Names(0), "Comments");
    EXPECT_EQ(list.ValueFromIndex(0), "a=b");
    EXPECT_EQ(list.ValueFromIndex(1), "");
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.IndexOfName("Empty"), 1);
    EXPECT_EQ(list.IndexOfName("Missing"), -1);
}

TEST(TStringList, AssignReplacesWithACopyEvenFromItself)
{
    vcl::TStringList source;
    source.Add("x");
    source.Add("y");
    vcl::TStringList target;
    target.Add("old");
    target.Assign(source);
    EXPECT_EQ(target.ToVector(), (std::vector<std::string>{"x", "y"}));
    source.Add("z");
    EXPECT_EQ(target.Count(), 2);
    // An Assign that cleared the target before reading the source would lose both strings here.
    target.Assign(target);
    EXPECT_EQ(target.ToVector(), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
