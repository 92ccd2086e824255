package quillora.makereport;

import java.util.ArrayList;
import java.util.List;

/** One field of an object's data block: its id, kind tag and value. */
public final class FieldValue {
    public static final int AMOUNT = 1;
    public static final int INT = 2;
    public static final int TEXT = 3;
    public static final int DATE = 4;
    public static final int FLAG = 5;
    public static final int TABLE = 6;

    public final int id;
    public final int kind;
    public double amount;
    public long number;
    public String text = "";
    public final List<FieldBlock> rows = new ArrayList<>();

    FieldValue(int id, int kind) {
        this.id = id;
        this.kind = kind;
    }

    /** True when the field holds something worth printing. */
    public boolean isPresent() {
        switch (kind) {
        case AMOUNT: return Math.abs(amount) >= 0.009;
        case INT: case FLAG: case DATE: return number != 0;
        case TEXT: return !text.trim().isEmpty();
        case TABLE: return !rows.isEmpty();
        default: return false;
        }
    }
}
