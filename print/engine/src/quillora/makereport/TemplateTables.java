package quillora.makereport;

import java.io.File;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.util.HashMap;
import java.util.Map;

/**
 * The names of form and slip types (from the tables the program generates)
 * and the print templates of the forms, read from the XML template folder on
 * first use.
 */
public final class TemplateTables {
    private final String xmlFolder;
    private final Map<Integer, String> slipNames = new HashMap<>();
    private final Map<Integer, FormTemplate> templates = new HashMap<>();

    public TemplateTables(String xmlFolder) {
        this.xmlFolder = xmlFolder == null ? "" : xmlFolder;
        for (Field f : SlipDataType.class.getDeclaredFields()) {
            if (f.getType() != int.class || !Modifier.isStatic(f.getModifiers()) || !f.getName().startsWith("CONST_"))
                continue;
            try {
                f.setAccessible(true);
                slipNames.putIfAbsent(f.getInt(null), f.getName().substring(6));
            } catch (ReflectiveOperationException | RuntimeException e) {
                // a constant that cannot be read keeps its type number as name
            }
        }
    }

    public String formName(int type) {
        InfoFileItem item = TaxFormType.getFormTypeInfo(type);
        return item == null ? "Form " + type : item.strName;
    }

    public String formTitle(int type) {
        InfoFileItem item = TaxFormType.getFormTypeInfo(type);
        return item == null ? "" : item.strTitle;
    }

    public String slipName(int type) {
        String n = slipNames.get(type);
        return n == null ? "Slip " + type : n;
    }

    /** The form's print template, or null when it has none. */
    public FormTemplate formTemplate(int type) {
        if (templates.containsKey(type))
            return templates.get(type);
        InfoFileItem item = TaxFormType.getFormTypeInfo(type);
        FormTemplate t = null;
        if (item != null && item.strPrintFile != null && !item.strPrintFile.isEmpty() && !xmlFolder.isEmpty())
            t = FormTemplate.load(new File(xmlFolder, item.strPrintFile));
        templates.put(type, t);
        return t;
    }
}
