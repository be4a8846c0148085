#include "qbasic/Interpreter/Machine/CFusion.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace QBasic::Interpreter::Machine
{

using Program::CValue;
using Program::EPrimitiveType;

namespace
{

// The fused code as it grows, operation by operation: a pattern looks at its end and
// replaces a run that ends there.
class CTail
{
  public:
    explicit CTail(const std::vector<CValue>& aConstants) : mConstants(aConstants) {}

    void Push(const SOperation& aOperation, bool aLabel)
    {
        mCode.push_back(aOperation);
        mLabels.push_back(aLabel);
    }
    std::size_t Size() const { return mCode.size(); }
    // The operation aFromEnd places before the last one (0 = the last); null past the start.
    const SOperation* Back(std::size_t aFromEnd) const
    {
        return aFromEnd < mCode.size() ? &mCode[mCode.size() - 1 - aFromEnd] : nullptr;
    }
    // Whether the last aCount operations may become one run: none but the first is a target.
    bool Joinable(std::size_t aCount) const
    {
        return aCount <= mCode.size() && std::none_of(mLabels.end() - static_cast<std::ptrdiff_t>(aCount) + 1,
                                                      mLabels.end(), [](bool aLabel) { return aLabel; });
    }
    // Replaces the last aCount operations by aOperation, which keeps the first one's label.
    void Replace(std::size_t aCount, const SOperation& aOperation)
    {
        const bool label = mLabels[mCode.size() - aCount];
        mCode.resize(mCode.size() - aCount);
        mLabels.resize(mLabels.size() - aCount);
        Push(aOperation, label);
    }
    // Where the code that leaves the last operation's right operand starts: the operations
    // before it that push exactly the left operand are skipped. Nothing when an operation
    // there reaches below the left operand (a conversion of the right one) or the code starts.
    std::optional<std::size_t> RightOperandAt() const
    {
        std::int32_t needed = 1;
        for (std::size_t index = mCode.size() - 1; index-- > 0;)
        {
            needed -= mCode[index].Pushes();
            if (needed < 0)
            {
                return std::nullopt;
            }
            needed += mCode[index].Pops();
            if (needed == 0)
            {
                return index == 0 ? std::nullopt : std::optional<std::size_t>(index - 1);
            }
        }
        return std::nullopt;
    }
    // The INTEGER or LONG constant the operation at aIndex pushes, when it pushes one.
    std::optional<std::int32_t> IntegralConstant(std::size_t aIndex) const
    {
        const SOperation& operation = mCode[aIndex];
        if (operation.mOpcode != EOpcode::PushConstant)
        {
            return std::nullopt;
        }
        const CValue& value = mConstants[static_cast<std::size_t>(operation.mA)];
        if (value.Type() != EPrimitiveType::Integer && value.Type() != EPrimitiveType::Long)
        {
            return std::nullopt;
        }
        return value.IntegralValue();
    }
    // Takes out the operation at aIndex, the first of the run that ends with the last one;
    // its label passes to the operation after it.
    void Remove(std::size_t aIndex)
    {
        const bool label = mLabels[aIndex];
        mCode.erase(mCode.begin() + static_cast<std::ptrdiff_t>(aIndex));
        mLabels.erase(mLabels.begin() + static_cast<std::ptrdiff_t>(aIndex));
        mLabels[aIndex] = mLabels[aIndex] || label;
    }
    std::vector<SOperation>& Code() { return mCode; }

  private:
    const std::vector<CValue>& mConstants;
    std::vector<SOperation> mCode;
    // Whether a jump or an instruction starts at each operation.
    std::vector<bool> mLabels;
};

// A whole INTEGER or LONG local or parameter, loaded as a number.
bool IsWholeLocal(const SOperation* aOperation)
{
    return aOperation != nullptr && aOperation->mOpcode == EOpcode::LoadLocalNumber && aOperation->mB == 0;
}

bool IsWholeParameter(const SOperation* aOperation)
{
    return aOperation != nullptr && aOperation->mOpcode == EOpcode::LoadParameter && aOperation->mC == 0 &&
           aOperation->mB <= std::numeric_limits<std::uint16_t>::max();
}

std::optional<ECompare> ComparisonOf(EOpcode aOpcode)
{
    switch (aOpcode)
    {
    case EOpcode::EqualNumber:
        return ECompare::Equal;
    case EOpcode::NotEqualNumber:
        return ECompare::NotEqual;
    case EOpcode::LessNumber:
        return ECompare::Less;
    case EOpcode::LessOrEqualNumber:
        return ECompare::LessOrEqual;
    case EOpcode::GreaterNumber:
        return ECompare::Greater;
    case EOpcode::GreaterOrEqualNumber:
        return ECompare::GreaterOrEqual;
    default:
        return std::nullopt;
    }
}

// The constant operations are the typed + and - in the same order.
EOpcode WithConstant(EOpcode aOpcode)
{
    switch (aOpcode)
    {
    case EOpcode::AddInteger:
        return EOpcode::AddIntegerConstant;
    case EOpcode::SubtractInteger:
        return EOpcode::SubtractIntegerConstant;
    case EOpcode::AddLong:
        return EOpcode::AddLongConstant;
    case EOpcode::SubtractLong:
        return EOpcode::SubtractLongConstant;
    default:
        return EOpcode::Nop;
    }
}

// i + 1, n - 2: the constant right operand, pushed before the left operand's code, moves
// into the operation, which then steps the left operand in place.
bool ConstantOperand(CTail& aTail)
{
    const EOpcode fused = WithConstant(aTail.Back(0)->mOpcode);
    const std::optional<std::size_t> right = fused == EOpcode::Nop ? std::nullopt : aTail.RightOperandAt();
    const std::optional<std::int32_t> constant = right ? aTail.IntegralConstant(*right) : std::nullopt;
    if (!constant || !aTail.Joinable(aTail.Size() - *right))
    {
        return false;
    }
    aTail.Remove(*right);
    aTail.Replace(1, SOperation::Number(fused, *constant));
    return true;
}

// A whole local or parameter plus a constant is pushed by one operation (unless the constant
// is subtracted and its negation does not fit in 32 bits).
bool LoadPlusConstant(CTail& aTail)
{
    const SOperation& step = *aTail.Back(0);
    const bool add = step.mOpcode == EOpcode::AddIntegerConstant || step.mOpcode == EOpcode::AddLongConstant;
    const bool subtract =
        step.mOpcode == EOpcode::SubtractIntegerConstant || step.mOpcode == EOpcode::SubtractLongConstant;
    const SOperation* load = aTail.Back(1);
    if ((!add && !(subtract && step.mC != std::numeric_limits<std::int32_t>::min())) || !aTail.Joinable(2))
    {
        return false;
    }
    const bool integer =
        step.mOpcode == EOpcode::AddIntegerConstant || step.mOpcode == EOpcode::SubtractIntegerConstant;
    const std::int32_t addend = add ? step.mC : -step.mC;
    if (IsWholeLocal(load))
    {
        aTail.Replace(2, SOperation::LocalPlus(integer ? EOpcode::LocalPlusInteger : EOpcode::LocalPlusLong,
                                               load->mA, addend));
        return true;
    }
    if (IsWholeParameter(load))
    {
        aTail.Replace(
            2, SOperation::ParameterPlus(integer ? EOpcode::ParameterPlusInteger : EOpcode::ParameterPlusLong,
                                         load->mA, static_cast<std::uint16_t>(load->mB), addend));
        return true;
    }
    return false;
}

// A comparison of two INTEGER or LONG numbers, the right one a constant.
bool ConstantComparison(CTail& aTail)
{
    const std::optional<ECompare> comparison = ComparisonOf(aTail.Back(0)->mOpcode);
    const std::optional<std::size_t> right = comparison ? aTail.RightOperandAt() : std::nullopt;
    const std::optional<std::int32_t> constant = right ? aTail.IntegralConstant(*right) : std::nullopt;
    if (!constant || !aTail.Joinable(aTail.Size() - *right))
    {
        return false;
    }
    aTail.Remove(*right);
    aTail.Replace(1, SOperation::CompareNumber(*constant, *comparison));
    return true;
}

// The jump that takes a comparison's result as its condition tests the comparison itself.
bool JumpOnComparison(CTail& aTail)
{
    const SOperation& jump = *aTail.Back(0);
    const SOperation* test = aTail.Back(1);
    if (jump.mOpcode != EOpcode::JumpIfZero || test == nullptr || !aTail.Joinable(2))
    {
        return false;
    }
    if (test->mOpcode == EOpcode::CompareConstant)
    {
        aTail.Replace(2, SOperation::JumpCompare(jump.mA, test->mC, test->Comparison()));
        return true;
    }
    const std::optional<ECompare> comparison = ComparisonOf(test->mOpcode);
    if (!comparison)
    {
        return false;
    }
    static_assert(static_cast<int>(EOpcode::GreaterOrEqualNumber) - static_cast<int>(EOpcode::EqualNumber) ==
                      static_cast<int>(EOpcode::JumpUnlessGreaterOrEqual) -
                          static_cast<int>(EOpcode::JumpUnlessEqual),
                  "the jumps are listed in the comparisons' order");
    const auto offset = static_cast<int>(test->mOpcode) - static_cast<int>(EOpcode::EqualNumber);
    aTail.Replace(2, SOperation::Jump(
                         static_cast<EOpcode>(static_cast<int>(EOpcode::JumpUnlessEqual) + offset), jump.mA));
    return true;
}

// The test that ends a loop or a recursion reads its local or parameter itself.
bool JumpOnLoadAgainstConstant(CTail& aTail)
{
    const SOperation& jump = *aTail.Back(0);
    const SOperation* load = aTail.Back(1);
    if (jump.mOpcode != EOpcode::JumpUnlessConstant || !aTail.Joinable(2))
    {
        return false;
    }
    if (IsWholeLocal(load))
    {
        aTail.Replace(2, SOperation::JumpLocalCompare(jump.mA, load->mA, jump.mC, jump.Comparison()));
        return true;
    }
    if (IsWholeParameter(load))
    {
        aTail.Replace(2, SOperation::JumpParameterCompare(jump.mA, load->mA,
                                                          static_cast<std::uint16_t>(load->mB), jump.mC,
                                                          jump.Comparison()));
        return true;
    }
    return false;
}

// x = y + 1: a local set from a local plus a constant.
bool StepLocal(CTail& aTail)
{
    const SOperation& store = *aTail.Back(0);
    const SOperation* plus = aTail.Back(1);
    if (store.mOpcode != EOpcode::StoreLocalNumber || store.mB != 0 || plus == nullptr ||
        (plus->mOpcode != EOpcode::LocalPlusInteger && plus->mOpcode != EOpcode::LocalPlusLong) ||
        !aTail.Joinable(2))
    {
        return false;
    }
    const EOpcode step =
        plus->mOpcode == EOpcode::LocalPlusInteger ? EOpcode::StepLocalInteger : EOpcode::StepLocalLong;
    aTail.Replace(2, SOperation::LocalStep(step, store.mA, plus->mA, plus->mC));
    return true;
}

// x = y + z and x = y - z on INTEGER or LONG locals: the loads (the right operand first),
// the operator and the store are one operation.
bool LocalsArithmetic(CTail& aTail)
{
    const SOperation& store = *aTail.Back(0);
    const SOperation* arithmetic = aTail.Back(1);
    if (store.mOpcode != EOpcode::StoreLocalNumber || store.mB != 0 || arithmetic == nullptr ||
        !IsWholeLocal(aTail.Back(2)) || !IsWholeLocal(aTail.Back(3)) || !aTail.Joinable(4))
    {
        return false;
    }
    EOpcode fused = EOpcode::Nop;
    switch (arithmetic->mOpcode)
    {
    case EOpcode::AddInteger:
        fused = EOpcode::AddLocalsInteger;
        break;
    case EOpcode::SubtractInteger:
        fused = EOpcode::SubtractLocalsInteger;
        break;
    case EOpcode::AddLong:
        fused = EOpcode::AddLocalsLong;
        break;
    case EOpcode::SubtractLong:
        fused = EOpcode::SubtractLocalsLong;
        break;
    default:
        return false;
    }
    aTail.Replace(4, SOperation::LocalsArithmetic(fused, store.mA, aTail.Back(2)->mA, aTail.Back(3)->mA));
    return true;
}

// s$ = s$ + t$ on a local string: the tail is appended in the variable's own bytes.
bool Append(CTail& aTail)
{
    const SOperation& store = *aTail.Back(0);
    const SOperation* concatenate = aTail.Back(1);
    const SOperation* load = aTail.Back(2);
    if (store.mOpcode != EOpcode::StoreLocal || concatenate == nullptr ||
        concatenate->mOpcode != EOpcode::Concatenate || load == nullptr ||
        load->mOpcode != EOpcode::LoadLocal || load->mA != store.mA || load->mB != store.mB ||
        !aTail.Joinable(3))
    {
        return false;
    }
    aTail.Replace(3, SOperation::Slot(EOpcode::AppendLocal, store.mA, store.mB));
    return true;
}

// Each pattern looks at the end of the code; one that matches replaces a run ending there,
// and the patterns are tried again on the result, so that fusions build on each other
// (n - 1 becomes a constant step, then a parameter's push of n - 1).
struct SPattern
{
    const char* mName;
    bool (*mApply)(CTail& aTail);
};

constexpr SPattern Patterns[] = {
    {"a constant right operand of + or - moves into the operation", ConstantOperand},
    {"a local or parameter plus a constant is one push", LoadPlusConstant},
    {"a comparison with a constant number carries the number", ConstantComparison},
    {"a comparison and the jump it decides are one jump", JumpOnComparison},
    {"a local or parameter against a constant decides a jump by itself", JumpOnLoadAgainstConstant},
    {"x = y + constant on locals", StepLocal},
    {"x = y + z and x = y - z on locals", LocalsArithmetic},
    {"s$ = s$ + t$ appends to a local", Append},
};

// The operations an operation can jump to: its A field holds the target.
bool HasTarget(const SOperation& aOperation)
{
    switch (aOperation.Layout())
    {
    case EOperandLayout::Jump:
    case EOperandLayout::JumpCompare:
    case EOperandLayout::JumpLocalCompare:
    case EOperandLayout::JumpParameterCompare:
    case EOperandLayout::Loop:
        return true;
    default:
        return false;
    }
}

} // namespace

void CFusion::Fuse(std::vector<SOperation>& aCode, std::vector<std::int32_t>& aInstructionStarts,
                   const std::vector<CValue>& aConstants)
{
    std::vector<bool> labels(aCode.size(), false);
    for (const std::int32_t start : aInstructionStarts)
    {
        labels[static_cast<std::size_t>(start)] = true;
    }
    for (const SOperation& operation : aCode)
    {
        if (HasTarget(operation))
        {
            labels[static_cast<std::size_t>(operation.mA)] = true;
        }
    }

    // Where each label's operation ends up: only a run's first operation may be a label, and
    // the operation that replaces the run takes its place.
    std::vector<std::int32_t> moved(aCode.size(), -1);
    CTail tail(aConstants);
    for (std::size_t index = 0; index < aCode.size(); ++index)
    {
        moved[index] = static_cast<std::int32_t>(tail.Size());
        tail.Push(aCode[index], labels[index]);
        while (std::any_of(std::begin(Patterns), std::end(Patterns),
                           [&tail](const SPattern& aPattern) { return aPattern.mApply(tail); }))
        {
        }
    }

    aCode = std::move(tail.Code());
    for (SOperation& operation : aCode)
    {
        if (HasTarget(operation))
        {
            operation.mA = moved[static_cast<std::size_t>(operation.mA)];
        }
    }
    for (std::int32_t& start : aInstructionStarts)
    {
        start = moved[static_cast<std::size_t>(start)];
    }
}

} // namespace QBasic::Interpreter::Machine
