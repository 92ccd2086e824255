#pragma once

class IncomeSharePair;

// The income thresholds of a return (federal brackets, then those of the
// provincial managers) in ascending order, duplicates kept. A person's
// bracket index for an income is the number of thresholds not above it.
class IncomeThresholdList
{
public:
    IncomeThresholdList();
    ~IncomeThresholdList();
    IncomeThresholdList(const IncomeThresholdList&) = delete;
    IncomeThresholdList& operator=(const IncomeThresholdList&) = delete;

    // Makes the list empty.
    void Init();
    // Puts the threshold before the first one strictly larger.
    void InsertSorted(double threshold);
    // How much to move between the spouses to bring their incomes into the
    // same bracket, as two signed ends (positive: from the self to the
    // spouse). Both 0 with no thresholds or both incomes below the first.
    void TransferableAmount(const IncomeSharePair& self, const IncomeSharePair& spouse, double& upper,
                            double& lower) const;
    // Frees every threshold.
    void Clear();
    int Count() const;
    int BracketIndex(double income) const;
    // The k-th threshold (from 0), the first for k of 0 or less.
    double ThresholdAt(int k) const;

private:
    struct Node {
        double value;
        Node* next;
    };
    Node* m_head = nullptr;
    int m_count = 0;
};
