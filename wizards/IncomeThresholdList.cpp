/*
 * Keeps income thresholds in an ascending singly linked list that owns its nodes. The list is used
 * to find the bracket an income falls in and to work out how much income one spouse can move to
 * the other. Init and the destructor both empty the list, so a reused list starts fresh.
 */
#include "IncomeThresholdList.h"

#include "IncomeSharePair.h"

#include <algorithm>
#include <cmath>

IncomeThresholdList::IncomeThresholdList() = default;

IncomeThresholdList::~IncomeThresholdList()
{
    Clear();
}

void IncomeThresholdList::Init()
{
    Clear();
}

void IncomeThresholdList::Clear()
{
    while (m_head) {
        Node* next = m_head->next;
        delete m_head;
        m_head = next;
    }
    m_count = 0;
}

void IncomeThresholdList::InsertSorted(double threshold)
{
    Node** at = &m_head;
    // The <= test walks past equal values, so duplicates are kept in insertion order.
    while (*at && (*at)->value <= threshold)
        at = &(*at)->next;
    *at = new Node{threshold, *at};
    ++m_count;
}

int IncomeThresholdList::Count() const
{
    return m_count;
}

int IncomeThresholdList::BracketIndex(double income) const
{
    int index = 0;
    // Counts the thresholds at or below income. With 50000 and 100000, incomes of 75000 and 50000
    // both give 1, and 120000 gives 2.
    for (const Node* n = m_head; n && n->value <= income; n = n->next)
        ++index;
    return index;
}

double IncomeThresholdList::ThresholdAt(int k) const
{
    const Node* n = m_head;
    // An index past the end returns the last threshold; only an empty list gives 0.
    for (int i = 0; i < k && n && n->next; ++i)
        n = n->next;
    return n ? n->value : 0.0;
}

void IncomeThresholdList::TransferableAmount(const IncomeSharePair& self, const IncomeSharePair& spouse,
                                             double& upper, double& lower) const
{
    upper = lower = 0.0;
    // Nothing moves when there are no thresholds or both incomes are below the first one.
    if (m_count == 0 || (self.income < ThresholdAt(0) && spouse.income < ThresholdAt(0)))
        return;
    const int selfIndex = BracketIndex(self.income);
    const int spouseIndex = BracketIndex(spouse.income);
    // H: the spouse with the higher bracket (the spouse on a tie); L: the other.
    const bool spouseIsHigh = spouseIndex >= selfIndex;
    double hIncome = spouseIsHigh ? spouse.income : self.income;
    double hAmount = spouseIsHigh ? spouse.amount : self.amount;
    double lIncome = spouseIsHigh ? self.income : spouse.income;
    double lAmount = spouseIsHigh ? self.amount : spouse.amount;
    int hIndex = std::max(selfIndex, spouseIndex);
    int lIndex = std::min(selfIndex, spouseIndex);
    double moved = 0.0;

    bool stoppedShort = false;
    for (int steps = hIndex - lIndex; steps > 0 && lIndex < hIndex; --steps) {
        const double dL = ThresholdAt(lIndex) - lIncome;
        const double dH = hIncome - ThresholdAt(hIndex - 1);
        double step;
        // Takes the smaller of the two distances to the next boundary, with the high spouse
        // stepping down on a tie. What L receives becomes movable back, so lAmount grows.
        if (dH > dL) {
            step = dL;
            ++lIndex;
        } else {
            step = dH;
            --hIndex;
        }
        if (step > hAmount) {
            stoppedShort = true;
            break;
        }
        lIncome += step;
        lAmount += step;
        moved += step;
        hIncome -= step;
        hAmount -= step;
    }

    // When H cannot cover a step, it gives everything it has left.
    if (stoppedShort) {
        upper = lower = moved + hAmount;
    } else {
        const int k = hIndex;
        if (k == 0) {
            upper = lower = moved;
        } else {
            const double tlo = ThresholdAt(k - 1);
            if (k < m_count) {
                const double thi = ThresholdAt(k);
                // Take thresholds 50000 and 100000, the self at 120000 able to give 30000, and the
                // spouse at 40000. The steps move 10000 (the spouse reaches 50000) and then 10000
                // (the self reaches 100000), so moved is 20000 and k is 1. upper is 20000 +
                // min(50000, 40000, 10000) = 30000, and lower is 20000 - min(10000, 0, 30000) =
                // 20000.
                upper = moved + std::min({hIncome - tlo, thi - lIncome, hAmount});
                lower = moved - std::min({lIncome - tlo, thi - hIncome, lAmount});
            } else {
                upper = moved + std::min(hIncome - tlo, hAmount);
                lower = moved - std::min(lIncome - tlo, lAmount);
            }
        }
    }
    // The results are from the self's side, so positive means the self gives.
    if (spouseIsHigh) {
        upper = -upper;
        lower = -lower;
    }
}
