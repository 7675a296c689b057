/*
 * SPDX-FileCopyrightText: 2026 The Sumbee developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 *
 * The FreeType modules the web program registers: the program opens only
 * TrueType files (Liberation Sans, DejaVu Sans) and draws them anti-aliased,
 * hinted by their own bytecode. The other drivers and renderers stay in the
 * library but are never linked, which keeps them out of the download.
 */

FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )

/* EOF */
